#include "output/program_name_check.h"

#include <fstream>
#include <sstream>

#include "app/language.h"
#include "output/post_command.h"
#include "postconfig/declaration_error.h"
#include "postconfig/program_name_rule.h"

std::string programNameRefusal(const std::filesystem::path& configuration,
                               const std::string& programName) {
  std::ifstream in(configuration, std::ios::binary);
  std::ostringstream content;
  if (in) {
    content << in.rdbuf();
  }
  if (!in || in.bad()) {
    return translateText("The post configuration cannot be read:") + " " + configuration.string();
  }
  const std::string text = content.str();
  try {
    const auto rule = postconfig::readProgramNameRule(text);
    return rule ? postconfig::programNameRefusal(*rule, postconfig::controlDescription(text),
                                                 withoutQuotes(programName))
                : std::string();
  } catch (const postconfig::DeclarationError& error) {
    return error.what();
  }
}
