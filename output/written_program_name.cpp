#include "output/written_program_name.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace {

// A program names itself before its first motion; looking further could take
// a comment or a block for the name.
constexpr int kOpeningLines = 3;

bool isDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

bool startsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

bool endsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// "O0100" or "O0100 (COMMENT)": the O word with its digits as written.
std::optional<std::string> oNumber(std::string_view line) {
  if (line.size() < 2 || line[0] != 'O' || !isDigit(line[1])) {
    return std::nullopt;
  }
  std::size_t end = 1;
  while (end < line.size() && isDigit(line[end])) {
    ++end;
  }
  return std::string(line.substr(0, end));
}

// "%_N_TH1001_MPF": the main program's name inside its file name.
std::optional<std::string> sinumerikName(std::string_view line) {
  constexpr std::string_view prefix = "%_N_";
  constexpr std::string_view suffix = "_MPF";
  if (!startsWith(line, prefix) || !endsWith(line, suffix) ||
      line.size() <= prefix.size() + suffix.size()) {
    return std::nullopt;
  }
  return std::string(line.substr(prefix.size(), line.size() - prefix.size() - suffix.size()));
}

// "0 BEGIN PGM THREAD MM": the name between "BEGIN PGM" and the unit.
std::optional<std::string> heidenhainName(std::string_view line) {
  std::size_t at = 0;
  while (at < line.size() && isDigit(line[at])) {
    ++at;
  }
  while (at < line.size() && line[at] == ' ') {
    ++at;
  }
  constexpr std::string_view keyword = "BEGIN PGM ";
  if (!startsWith(line.substr(at), keyword)) {
    return std::nullopt;
  }
  const std::string_view rest = line.substr(at + keyword.size());
  const std::string_view name = rest.substr(0, rest.find(' '));
  return name.empty() ? std::nullopt : std::optional<std::string>(name);
}

// "(PROGRAM 1001)": the name a control that files programs by their file
// name carries in a comment.
std::optional<std::string> commentName(std::string_view line) {
  constexpr std::string_view prefix = "(PROGRAM ";
  if (!startsWith(line, prefix) || !endsWith(line, ")") || line.size() <= prefix.size() + 1) {
    return std::nullopt;
  }
  return std::string(line.substr(prefix.size(), line.size() - prefix.size() - 1));
}

// "%1001" or "%M20X1.5 INTERNAL,MX,": the header of a Fagor program, whose
// attributes follow the name after a comma.
std::optional<std::string> percentHeaderName(std::string_view line) {
  if (line.size() < 2 || line[0] != '%') {
    return std::nullopt;
  }
  const std::string_view name = line.substr(1, line.find(',') - 1);
  return name.empty() ? std::nullopt : std::optional<std::string>(name);
}

std::optional<std::string> nameOfLine(std::string_view line) {
  for (const auto recognise :
       {oNumber, sinumerikName, heidenhainName, commentName, percentHeaderName}) {
    if (auto name = recognise(line)) {
      return name;
    }
  }
  return std::nullopt;
}

}  // namespace

std::string writtenProgramName(std::string_view program) {
  std::size_t start = 0;
  for (int line = 0; line < kOpeningLines && start < program.size(); ++line) {
    const std::size_t end = std::min(program.find('\n', start), program.size());
    std::string_view text = program.substr(start, end - start);
    if (endsWith(text, "\r")) {
      text.remove_suffix(1);
    }
    if (auto name = nameOfLine(text)) {
      return *name;
    }
    start = end + 1;
  }
  return {};
}
