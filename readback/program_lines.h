#pragma once
// Walks a program's lines, numbered from 1, with or without carriage returns.

#include <string_view>

namespace readback {

template <typename Visit>
void forEachLine(std::string_view program, Visit visit) {
  int number = 0;
  std::size_t start = 0;
  while (start < program.size()) {
    std::size_t end = program.find('\n', start);
    if (end == std::string_view::npos) {
      end = program.size();
    }
    std::string_view line = program.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
    }
    visit(line, ++number);
    start = end + 1;
  }
}

}  // namespace readback
