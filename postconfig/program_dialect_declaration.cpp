#include "postconfig/program_dialect_declaration.h"

#include <array>
#include <string>
#include <utility>

#include "postconfig/declaration_error.h"
#include "postconfig/declaration_lines.h"

namespace postconfig {
namespace {

constexpr std::array<std::pair<std::string_view, ProgramDialect>, 7> kDialects{{
    {"\"fanuc\"", ProgramDialect::Fanuc},
    {"\"okuma\"", ProgramDialect::Okuma},
    {"\"fagor\"", ProgramDialect::Fagor},
    {"\"sinumerik\"", ProgramDialect::Sinumerik},
    {"\"heidenhain\"", ProgramDialect::Heidenhain},
    {"\"linuxcnc\"", ProgramDialect::LinuxCnc},
    {"\"grbl\"", ProgramDialect::Grbl},
}};

}  // namespace

ProgramDialect readProgramDialect(std::string_view configurationText) {
  const auto value = declaredValue(configurationText, "programDialect");
  if (!value) {
    return ProgramDialect::Fanuc;
  }
  for (const auto& [name, dialect] : kDialects) {
    if (*value == name) {
      return dialect;
    }
  }
  throw DeclarationError(declaration_problem::kNoProgramDialect, {std::string(*value)});
}

}  // namespace postconfig
