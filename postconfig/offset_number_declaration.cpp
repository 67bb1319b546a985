#include "postconfig/offset_number_declaration.h"

#include <string>

#include "postconfig/declaration_error.h"
#include "postconfig/declaration_lines.h"

namespace postconfig {
namespace {

OffsetNumberUse readUse(std::string_view text, std::string_view name, OffsetNumberUse undeclared,
                        bool compensationAllowed) {
  const auto value = declaredValue(text, name);
  if (!value) {
    return undeclared;
  }
  if (*value == "\"always\"") {
    return OffsetNumberUse::Always;
  }
  if (*value == "\"never\"") {
    return OffsetNumberUse::Never;
  }
  if (compensationAllowed && *value == "\"with compensation\"") {
    return OffsetNumberUse::WithCompensation;
  }
  throw DeclarationError(compensationAllowed ? declaration_problem::kNoOffsetNumberUse
                                             : declaration_problem::kNeitherAlwaysNorNever,
                         {std::string(name), std::string(*value)});
}

}  // namespace

OffsetNumberUses readOffsetNumberUses(std::string_view configurationText) {
  OffsetNumberUses uses;
  // A length register only under radius compensation would be no control's way.
  uses.length = readUse(configurationText, "lengthOffsetNumber", uses.length, false);
  uses.diameter = readUse(configurationText, "diameterOffsetNumber", uses.diameter, true);
  return uses;
}

}  // namespace postconfig
