#include "postconfig/program_name_rule.h"

#include <cctype>
#include <charconv>
#include <sstream>

#include "postconfig/declaration_error.h"

namespace postconfig {
namespace {

constexpr std::string_view kRuleName = "programNameRule";

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && (isBlank(text.back()) || text.back() == ';')) {
    text.remove_suffix(1);
  }
  return text;
}

// The quoted value of a line `name = "value"`, when the line is one.
std::optional<std::string_view> quotedValueOf(std::string_view line, std::string_view name) {
  line = trimmed(line);
  if (!line.starts_with(name)) {
    return std::nullopt;
  }
  line = trimmed(line.substr(name.size()));
  if (line.empty() || line.front() != '=') {
    return std::nullopt;
  }
  line = trimmed(line.substr(1));
  if (line.size() < 2 || line.front() != '"' || line.back() != '"') {
    return std::nullopt;
  }
  return line.substr(1, line.size() - 2);
}

std::optional<std::string_view> declaredValue(std::string_view text, std::string_view name) {
  std::size_t start = 0;
  while (start < text.size()) {
    auto end = text.find('\n', start);
    if (end == std::string_view::npos) {
      end = text.size();
    }
    if (const auto value = quotedValueOf(text.substr(start, end - start), name)) {
      return value;
    }
    start = end + 1;
  }
  return std::nullopt;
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
  throw DeclarationError("configuration: programNameRule \"" + std::string(value) +
                         "\" is none of \"any\", \"name\" or \"number MIN MAX\"");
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
  const auto value = declaredValue(configurationText, kRuleName);
  if (!value) {
    return std::nullopt;
  }
  return parseRule(*value);
}

std::string controlDescription(std::string_view configurationText) {
  const auto value = declaredValue(configurationText, "description");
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
