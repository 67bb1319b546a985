#include "output/control_dialect.h"

#include <optional>
#include <string>

#include "output/post_configurations.h"
#include "postconfig/declaration_error.h"
#include "postconfig/program_dialect_declaration.h"

namespace {

ProgramDialect programDialect(postconfig::ProgramDialect declared) {
  switch (declared) {
    case postconfig::ProgramDialect::Fanuc:
      return ProgramDialect::Fanuc;
    case postconfig::ProgramDialect::Okuma:
      return ProgramDialect::Okuma;
    case postconfig::ProgramDialect::Fagor:
      return ProgramDialect::Fagor;
    case postconfig::ProgramDialect::Sinumerik:
      return ProgramDialect::Sinumerik;
    case postconfig::ProgramDialect::Heidenhain:
      return ProgramDialect::Heidenhain;
    case postconfig::ProgramDialect::LinuxCnc:
      return ProgramDialect::LinuxCnc;
    case postconfig::ProgramDialect::Grbl:
      return ProgramDialect::Grbl;
  }
  return ProgramDialect::Fanuc;
}

}  // namespace

ProgramDialect controlProgramDialect(const std::filesystem::path& configuration) {
  const std::optional<std::string> text = readConfigurationText(configuration);
  if (!text) {
    return ProgramDialect::Fanuc;
  }
  try {
    return programDialect(postconfig::readProgramDialect(*text));
  } catch (const postconfig::DeclarationError&) {
    return ProgramDialect::Fanuc;
  }
}
