#include "output/program_name_check.h"

#include <optional>

#include "app/language.h"
#include "app/placeholder_text.h"
#include "output/post_command.h"
#include "output/post_configurations.h"
#include "postconfig/declaration_error.h"
#include "postconfig/program_name_rule.h"

namespace {

// The refusal in the user's language; the post processor words its own in English.
std::string translatedRefusal(const postconfig::ProgramNameRule& rule, std::string control) {
  if (control.empty()) {
    control = translateText("Program Name / Number");
  }
  if (rule.kind == postconfig::ProgramNameRule::Kind::Name) {
    return translatedMessage("%1: a name that is not empty", {control});
  }
  return translatedMessage("%1: a number from %2 to %3",
                           {control, std::to_string(rule.minimum), std::to_string(rule.maximum)});
}

}  // namespace

std::string programNameRefusal(const std::filesystem::path& configuration,
                               const std::string& programName) {
  const std::optional<std::string> read = readConfigurationText(configuration);
  if (!read) {
    return translatedMessage("The post configuration cannot be read: %1", {configuration.string()});
  }
  const std::string& text = *read;
  try {
    const auto rule = postconfig::readProgramNameRule(text);
    if (!rule || postconfig::programNameRefusal(*rule, {}, withoutQuotes(programName)).empty()) {
      return {};
    }
    return translatedRefusal(*rule, postconfig::controlDescription(text));
  } catch (const postconfig::DeclarationError& error) {
    return translatedMessage("The post configuration is faulty: %1",
                             {translatedMessage(error.pattern(), error.values())});
  }
}
