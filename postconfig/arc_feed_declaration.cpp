#include "postconfig/arc_feed_declaration.h"

#include <cctype>

namespace postconfig {
namespace {

bool isNamePart(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

std::size_t skipBlanks(std::string_view text, std::size_t at) {
  while (at < text.size() &&
         (text[at] == ' ' || text[at] == '\t' || text[at] == '\r' || text[at] == '\n')) {
    ++at;
  }
  return at;
}

// Where `name = ` stands as a whole name in `text`, from `from`; the position
// after the equals sign, or npos.
std::size_t afterAssignment(std::string_view text, std::string_view name, std::size_t from) {
  for (auto at = text.find(name, from); at != std::string_view::npos;
       at = text.find(name, at + 1)) {
    const bool wholeName = (at == 0 || !isNamePart(text[at - 1])) &&
                           (at + name.size() >= text.size() || !isNamePart(text[at + name.size()]));
    const std::size_t equals = skipBlanks(text, at + name.size());
    if (wholeName && equals < text.size() && text[equals] == '=' &&
        (equals + 1 >= text.size() || text[equals + 1] != '=')) {
      return skipBlanks(text, equals + 1);
    }
  }
  return std::string_view::npos;
}

}  // namespace

bool declaresCompositeArcFeed(std::string_view configurationText) {
  const std::size_t table = afterAssignment(configurationText, "arcs", 0);
  if (table == std::string_view::npos || configurationText[table] != '{') {
    return false;
  }
  const std::size_t close = configurationText.find('}', table);
  const std::string_view arcs = configurationText.substr(table, close - table);
  const std::size_t value = afterAssignment(arcs, "feed", 0);
  return value != std::string_view::npos && arcs.substr(value).starts_with("\"composite\"");
}

}  // namespace postconfig
