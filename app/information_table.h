#pragma once
// Information shown as labelled values in sections, such as the "Thread Info" of a
// job: the window lays it out in aligned columns, a terminal gets it as text.

#include <string>
#include <vector>

struct InformationRow {
  std::string label;  // UTF-8, translated
  std::string value;
};

struct InformationSection {
  std::string title;
  std::vector<InformationRow> rows;
};

using InformationTable = std::vector<InformationSection>;

// The table as text: each section's title between "###", then one row a line with
// every value starting in the same column, counting East Asian wide characters twice
// as a terminal shows them.
std::string informationTableText(const InformationTable& table);

// The columns a terminal gives the UTF-8 text.
std::size_t terminalWidth(const std::string& text);
