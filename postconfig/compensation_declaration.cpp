#include "postconfig/compensation_declaration.h"

namespace postconfig {
namespace {

constexpr std::string_view kName = "radiusCompensation";

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

std::string_view withoutBlanks(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && (isBlank(text.back()) || text.back() == ',' || text.back() == ';')) {
    text.remove_suffix(1);
  }
  return text;
}

bool declaresFalse(std::string_view line) {
  line = withoutBlanks(line);
  if (!line.starts_with(kName)) {
    return false;
  }
  line = withoutBlanks(line.substr(kName.size()));
  if (line.empty() || line.front() != '=') {
    return false;
  }
  return withoutBlanks(line.substr(1)) == "false";
}

}  // namespace

bool declaresRadiusCompensation(std::string_view configurationText) {
  while (!configurationText.empty()) {
    const std::size_t end = configurationText.find('\n');
    if (declaresFalse(configurationText.substr(0, end))) {
      return false;
    }
    if (end == std::string_view::npos) {
      break;
    }
    configurationText.remove_prefix(end + 1);
  }
  return true;
}

}  // namespace postconfig
