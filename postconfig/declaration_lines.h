#pragma once
// The lines a post configuration declares something on: `name = value`, with
// blanks around and a `;` or `,` after, one declaration a line.

#include <optional>
#include <string_view>

namespace postconfig {

// The value of the first line of the text that declares `name`, blanks and a
// closing `;` or `,` taken off; nothing when no line does.
std::optional<std::string_view> declaredValue(std::string_view text, std::string_view name);

}  // namespace postconfig
