#include "output/control_compensation.h"

#include <fstream>
#include <sstream>

#include "app/language.h"
#include "app/placeholder_text.h"
#include "postconfig/compensation_declaration.h"
#include "postconfig/program_name_rule.h"

std::string compensationRefusal(const std::filesystem::path& configuration) {
  std::ifstream in(configuration, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  if (!in || in.bad()) {
    return {};
  }
  const std::string text = content.str();
  if (postconfig::declaresRadiusCompensation(text)) {
    return {};
  }
  return fillPlaceholders(
      translateText("%1 has no radius compensation (G41/G42): choose \"%2\" for radius "
                    "compensation."),
      {postconfig::controlDescription(text), translateText("No ( Tool Tip )")});
}
