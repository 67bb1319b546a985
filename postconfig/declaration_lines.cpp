#include "postconfig/declaration_lines.h"

namespace postconfig {
namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && (isBlank(text.back()) || text.back() == ';' || text.back() == ',')) {
    text.remove_suffix(1);
  }
  return text;
}

std::optional<std::string_view> valueOnLine(std::string_view line, std::string_view name) {
  line = trimmed(line);
  if (!line.starts_with(name)) {
    return std::nullopt;
  }
  line = trimmed(line.substr(name.size()));
  if (line.empty() || line.front() != '=') {
    return std::nullopt;
  }
  return trimmed(line.substr(1));
}

}  // namespace

std::optional<std::string_view> declaredValue(std::string_view text, std::string_view name) {
  std::size_t start = 0;
  while (start < text.size()) {
    auto end = text.find('\n', start);
    if (end == std::string_view::npos) {
      end = text.size();
    }
    if (const auto value = valueOnLine(text.substr(start, end - start), name)) {
      return value;
    }
    start = end + 1;
  }
  return std::nullopt;
}

}  // namespace postconfig
