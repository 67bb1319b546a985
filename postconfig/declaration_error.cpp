#include "postconfig/declaration_error.h"

#include <utility>

#include "util/format_message.h"

namespace postconfig {

DeclarationError::DeclarationError(std::string_view pattern, std::vector<std::string> values)
    : std::runtime_error(util::formatMessage(pattern, values)),
      pattern_(pattern),
      values_(std::move(values)) {}

}  // namespace postconfig
