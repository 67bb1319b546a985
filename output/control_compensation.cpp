#include "output/control_compensation.h"

#include <optional>

#include "app/language.h"
#include "app/placeholder_text.h"
#include "output/post_configurations.h"
#include "postconfig/compensation_declaration.h"
#include "postconfig/declaration_error.h"
#include "postconfig/offset_number_declaration.h"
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
  return translatedMessage(
      "%1 has no radius compensation (G41/G42): choose \"%2\" for radius "
      "compensation.",
      {postconfig::controlDescription(text), translateText("No ( Tool Tip )")});
}

namespace {

OffsetNumberUse offsetNumberUse(postconfig::OffsetNumberUse declared) {
  switch (declared) {
    case postconfig::OffsetNumberUse::Always:
      return OffsetNumberUse::Always;
    case postconfig::OffsetNumberUse::WithCompensation:
      return OffsetNumberUse::WithCompensation;
    case postconfig::OffsetNumberUse::Never:
      return OffsetNumberUse::Never;
  }
  return OffsetNumberUse::Always;
}

}  // namespace

ControlOffsetNumbers controlOffsetNumbers(const std::filesystem::path& configuration) {
  ControlOffsetNumbers numbers;
  const std::optional<std::string> read = readConfigurationText(configuration);
  if (!read) {
    return numbers;
  }
  numbers.control = postconfig::controlDescription(*read);
  try {
    const postconfig::OffsetNumberUses uses = postconfig::readOffsetNumberUses(*read);
    numbers.length = offsetNumberUse(uses.length);
    numbers.diameter = offsetNumberUse(uses.diameter);
  } catch (const postconfig::DeclarationError& error) {
    numbers.problem = translatedMessage(error.pattern(), error.values());
  }
  return numbers;
}
