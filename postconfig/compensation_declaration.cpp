#include "postconfig/compensation_declaration.h"

#include "postconfig/declaration_lines.h"

namespace postconfig {

bool declaresRadiusCompensation(std::string_view configurationText) {
  return declaredValue(configurationText, "radiusCompensation") != "false";
}

}  // namespace postconfig
