#include "app/information_table.h"

#include <algorithm>

namespace {

constexpr std::size_t kGapColumns = 2;

// Hangul Jamo, CJK radicals to Yi, Hangul syllables, CJK compatibility ideographs and
// the full-width forms take two columns.
bool isWide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
         (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) ||
         (c >= 0x20000 && c <= 0x3FFFD);
}

}  // namespace

std::size_t terminalWidth(const std::string& text) {
  std::size_t width = 0;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 1;
    char32_t c = lead;
    if (lead >= 0xF0) {
      length = 4;
      c = lead & 0x07U;
    } else if (lead >= 0xE0) {
      length = 3;
      c = lead & 0x0FU;
    } else if (lead >= 0xC0) {
      length = 2;
      c = lead & 0x1FU;
    }
    for (std::size_t k = 1; k < length && i + k < text.size(); ++k) {
      c = (c << 6U) | (static_cast<unsigned char>(text[i + k]) & 0x3FU);
    }
    width += isWide(c) ? 2 : 1;
    i += length;
  }
  return width;
}

std::string informationTableText(const InformationTable& table) {
  std::size_t labelWidth = 0;
  for (const InformationSection& section : table) {
    for (const InformationRow& row : section.rows) {
      labelWidth = std::max(labelWidth, terminalWidth(row.label));
    }
  }
  std::string text;
  for (const InformationSection& section : table) {
    text += (text.empty() ? "" : "\n") + std::string("### ") + section.title + " ###\n";
    for (const InformationRow& row : section.rows) {
      text += row.label;
      text.append(labelWidth - terminalWidth(row.label) + kGapColumns, ' ');
      text += row.value + "\n";
    }
  }
  return text;
}
