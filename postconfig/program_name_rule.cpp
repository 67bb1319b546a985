#include "postconfig/program_name_rule.h"

#include <cctype>
#include <charconv>
#include <sstream>

#include "postconfig/declaration_error.h"
#include "postconfig/declaration_lines.h"

namespace postconfig {
namespace {

constexpr std::string_view kRuleName = "programNameRule";

// The quoted value of the declaration, when it is quoted.
std::optional<std::string_view> quotedDeclaredValue(std::string_view text, std::string_view name) {
  const auto value = declaredValue(text, name);
  if (!value || value->size() < 2 || value->front() != '"' || value->back() != '"') {
    return std::nullopt;
  }
  return value->substr(1, value->size() - 2);
}

bool readWholeNumber(std::string_view text, long long& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

ProgramNameRule parseRule(std::string_view value) {
  std::istringstream words{std::string(value)};
  std::string kind;
  std::string minimum;
  std::string maximum;
  std::string extra;
  words >> kind >> minimum >> maximum >> extra;
  ProgramNameRule rule;
  if (kind == "any" && minimum.empty()) {
    return rule;
  }
  if (kind == "name" && minimum.empty()) {
    rule.kind = ProgramNameRule::Kind::Name;
    return rule;
  }
  if (kind == "number" && extra.empty() && readWholeNumber(minimum, rule.minimum) &&
      readWholeNumber(maximum, rule.maximum) && rule.minimum <= rule.maximum) {
    rule.kind = ProgramNameRule::Kind::Number;
    return rule;
  }
  throw DeclarationError(declaration_problem::kNoProgramNameRule, {std::string(value)});
}

bool isNumberInRange(std::string_view name, const ProgramNameRule& rule) {
  if (!name.empty() && (name.front() == 'O' || name.front() == 'o')) {
    name.remove_prefix(1);
  }
  if (name.empty()) {
    return false;
  }
  for (char c : name) {
    if (std::isdigit(static_cast<unsigned char>(c)) == 0) {
      return false;
    }
  }
  long long number = 0;
  // Too many digits for a long long is above any maximum.
  return readWholeNumber(name, number) && number >= rule.minimum && number <= rule.maximum;
}

}  // namespace

std::optional<ProgramNameRule> readProgramNameRule(std::string_view configurationText) {
  const auto value = quotedDeclaredValue(configurationText, kRuleName);
  if (!value) {
    return std::nullopt;
  }
  return parseRule(*value);
}

std::string controlDescription(std::string_view configurationText) {
  const auto value = quotedDeclaredValue(configurationText, "description");
  return value ? std::string(*value) : std::string();
}

std::string programNameRefusal(const ProgramNameRule& rule, std::string_view control,
                               std::string_view name) {
  const std::string prefix = control.empty() ? std::string() : std::string(control) + ": ";
  switch (rule.kind) {
    case ProgramNameRule::Kind::Any:
      return {};
    case ProgramNameRule::Kind::Name:
      return name.empty() ? prefix + "a name that is not empty" : std::string();
    case ProgramNameRule::Kind::Number:
      return isNumberInRange(name, rule)
                 ? std::string()
                 : prefix + "a number from " + std::to_string(rule.minimum) + " to " +
                       std::to_string(rule.maximum);
  }
  return {};
}

}  // namespace postconfig
