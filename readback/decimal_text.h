#pragma once
// A number as programs write it: digits with a decimal point, a sign in front.

#include <optional>
#include <string_view>

namespace readback {

// The whole text as such a number ("-4.875", "+0.488", "5.", ".5"); nothing
// when anything else is in it, exponents and names of infinities included.
std::optional<double> wholeDecimal(std::string_view text);

}  // namespace readback
