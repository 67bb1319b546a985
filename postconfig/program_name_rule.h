#pragma once
// The program names a control takes, as its configuration declares them on a
// line of its own:
//   programNameRule = "number 1 9999"   -- a whole number in that range, "O" in front allowed
//   programNameRule = "name"            -- any name that is not empty
//   programNameRule = "any"             -- every name, the empty one too
// The declaration is read as text, so that a name can be checked before any
// program exists and without running the configuration. A configuration
// without a declaration takes every name.

#include <optional>
#include <string>
#include <string_view>

namespace postconfig {

struct ProgramNameRule {
  enum class Kind { Any, Name, Number };
  Kind kind = Kind::Any;
  long long minimum = 0;  // Number only
  long long maximum = 0;
};

// The declared rule; nothing when the text declares none. Throws DeclarationError for
// a declaration that cannot be understood.
std::optional<ProgramNameRule> readProgramNameRule(std::string_view configurationText);

// The control's name from the "description" line, as the CNC type list shows
// it; empty without one.
std::string controlDescription(std::string_view configurationText);

// Why the control refuses the name, in the control's words
// ("FANUC: a number from 1 to 9999"); empty when it takes the name.
std::string programNameRefusal(const ProgramNameRule& rule, std::string_view control,
                               std::string_view name);

}  // namespace postconfig
