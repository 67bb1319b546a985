#include "output/program_name_check.h"

#include <optional>

#include "app/language.h"
#include "output/post_command.h"
#include "output/post_configurations.h"
#include "postconfig/declaration_error.h"
#include "postconfig/program_name_rule.h"

std::string programNameRefusal(const std::filesystem::path& configuration,
                               const std::string& programName) {
  const std::optional<std::string> read = readConfigurationText(configuration);
  if (!read) {
    return translateText("The post configuration cannot be read:") + " " + configuration.string();
  }
  const std::string& text = *read;
  try {
    const auto rule = postconfig::readProgramNameRule(text);
    return rule ? postconfig::programNameRefusal(*rule, postconfig::controlDescription(text),
                                                 withoutQuotes(programName))
                : std::string();
  } catch (const postconfig::DeclarationError& error) {
    return error.what();
  }
}
