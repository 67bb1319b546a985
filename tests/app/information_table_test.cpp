// The text of an information table, as a terminal shows it: every value starts in one
// column, whatever script the labels are in.

#include "app/information_table.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace {

// The terminal column each row's value starts in.
std::vector<std::size_t> valueColumns(const std::string& text, const InformationTable& table) {
  std::vector<std::size_t> columns;
  std::istringstream lines(text);
  std::string line;
  for (const InformationSection& section : table) {
    std::getline(lines, line);
    while (line.empty()) {
      std::getline(lines, line);
    }
    EXPECT_EQ(line, "### " + section.title + " ###");
    for (const InformationRow& row : section.rows) {
      std::getline(lines, line);
      EXPECT_TRUE(line.ends_with(row.value)) << line;
      EXPECT_TRUE(line.starts_with(row.label)) << line;
      columns.push_back(terminalWidth(line.substr(0, line.size() - row.value.size())));
    }
  }
  return columns;
}

TEST(InformationTable, ValuesLineUpAcrossSectionsAndScripts) {
  const InformationTable table{
      {"Thread", {{"Thread", "M10x1.5"}, {"Internal / External", "Internal"}}},
      {"ねじ", {{"ねじ", "M10x1.5"}, {"切入/切出进给", "500 mm/min"}, {"Vorschub", "255"}}},
      {"Empty", {}},
  };
  const std::vector<std::size_t> columns = valueColumns(informationTableText(table), table);
  ASSERT_EQ(columns.size(), 5u);
  // The widest label takes 19 columns ("切入/切出进给" only 13); two blanks follow it.
  EXPECT_EQ(columns.front(), 21u);
  for (std::size_t column : columns) {
    EXPECT_EQ(column, columns.front());
  }
}

TEST(InformationTable, TerminalWidthCountsWideCharactersTwice) {
  const std::pair<const char*, std::size_t> cases[] = {
      {"", 0},          {"Speed", 5},     {"Außen", 5}, {"ねじ", 4},
      {"공구 직경", 9}, {"刀具 (Dc)", 9}, {"ＡＢ", 4},  {"Průměr", 6},
  };
  for (const auto& [text, width] : cases) {
    EXPECT_EQ(terminalWidth(text), width) << text;
  }
}

}  // namespace
