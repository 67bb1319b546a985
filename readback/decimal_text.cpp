#include "readback/decimal_text.h"

#include <cctype>
#include <charconv>

namespace readback {

std::optional<double> wholeDecimal(std::string_view text) {
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
  }
  const std::string_view digits = !text.empty() && text.front() == '-' ? text.substr(1) : text;
  if (digits.empty()) {
    return std::nullopt;
  }
  for (const char c : digits) {
    if (std::isdigit(static_cast<unsigned char>(c)) == 0 && c != '.') {
      return std::nullopt;
    }
  }
  double value = 0.0;
  const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || rest != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

}  // namespace readback
