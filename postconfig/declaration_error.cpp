#include "postconfig/declaration_error.h"

#include <utility>

namespace postconfig {
namespace {

// "%1" to "%9" replaced by the values in order. The declarations depend on
// nothing, so they fill their few English messages themselves.
std::string filled(std::string_view pattern, const std::vector<std::string>& values) {
  std::string text;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const bool marker = pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
                        pattern[i + 1] <= '9';
    const auto index = marker ? static_cast<std::size_t>(pattern[i + 1] - '1') : values.size();
    if (index < values.size()) {
      text += values[index];
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

}  // namespace

DeclarationError::DeclarationError(std::string_view pattern, std::vector<std::string> values)
    : std::runtime_error(filled(pattern, values)), pattern_(pattern), values_(std::move(values)) {}

}  // namespace postconfig
