#include "output/control_compensation.h"

#include <optional>

#include "app/language.h"
#include "app/placeholder_text.h"
#include "output/post_configurations.h"
#include "postconfig/compensation_declaration.h"
#include "postconfig/program_name_rule.h"

std::string compensationRefusal(const std::filesystem::path& configuration) {
  const std::optional<std::string> read = readConfigurationText(configuration);
  if (!read) {
    return {};
  }
  const std::string& text = *read;
  if (postconfig::declaresRadiusCompensation(text)) {
    return {};
  }
  return fillPlaceholders(
      translateText("%1 has no radius compensation (G41/G42): choose \"%2\" for radius "
                    "compensation."),
      {postconfig::controlDescription(text), translateText("No ( Tool Tip )")});
}
