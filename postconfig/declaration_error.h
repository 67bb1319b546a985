#pragma once
// A declaration that is there but cannot be understood. The message is kept as
// an English pattern and the values it quotes from the configuration (names and
// values as written), so that the wizard can say it in the user's language;
// what() is the English text, as the post processor logs it.

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace postconfig {

class DeclarationError : public std::runtime_error {
 public:
  DeclarationError(std::string_view pattern, std::vector<std::string> values);

  std::string_view pattern() const { return pattern_; }
  const std::vector<std::string>& values() const { return values_; }

 private:
  std::string_view pattern_;  // one of kDeclarationProblemPatterns
  std::vector<std::string> values_;
};

// Every message a declaration gives; each is a key of the language table. The
// quoted words are what a configuration may write, never translated.
namespace declaration_problem {

inline constexpr std::string_view kNeitherAlwaysNorNever =
    "configuration: %1 %2 is neither \"always\" nor \"never\"";
inline constexpr std::string_view kNoOffsetNumberUse =
    "configuration: %1 %2 is none of \"always\", \"with compensation\" or \"never\"";
inline constexpr std::string_view kNoProgramDialect =
    "configuration: programDialect %1 is none of \"fanuc\", \"okuma\", \"fagor\", "
    "\"sinumerik\", \"heidenhain\", \"linuxcnc\" or \"grbl\"";
inline constexpr std::string_view kNoProgramNameRule =
    "configuration: programNameRule \"%1\" is none of \"any\", \"name\" or \"number MIN MAX\"";

}  // namespace declaration_problem

inline constexpr std::array kDeclarationProblemPatterns = {
    declaration_problem::kNeitherAlwaysNorNever,
    declaration_problem::kNoOffsetNumberUse,
    declaration_problem::kNoProgramDialect,
    declaration_problem::kNoProgramNameRule,
};

}  // namespace postconfig
