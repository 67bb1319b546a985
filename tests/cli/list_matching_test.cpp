#include "cli/list_matching.h"

#include <gtest/gtest.h>

#include "catalogue/tool_record.h"

namespace {

std::vector<ListEntry> entries(const std::vector<std::string>& texts) {
  std::vector<ListEntry> list;
  for (const auto& text : texts) {
    list.push_back({text, static_cast<std::int64_t>(list.size())});
  }
  return list;
}

struct MatchCase {
  std::string value;
  std::optional<int> entry;
};

void PrintTo(const MatchCase& c, std::ostream* out) {
  *out << ::testing::PrintToString(c.value);
}

class ThreadTypeMatch : public ::testing::TestWithParam<MatchCase> {};

TEST_P(ThreadTypeMatch, AcceptsTextCatalogueTextAndCode) {
  const auto types = entries(
      {"M ( Metric )", "M Custom ( Metric )", "U ( Unified )", "NPT ( American Pipe Threads )"});
  EXPECT_EQ(findThreadType(types, GetParam().value), GetParam().entry);
}

INSTANTIATE_TEST_SUITE_P(Values, ThreadTypeMatch,
                         ::testing::Values(MatchCase{"u ( unified )", 2}, MatchCase{"M", 0},
                                           MatchCase{"m custom", 1}, MatchCase{"MCUSTOM", 1},
                                           MatchCase{"npt", 3}, MatchCase{"3", 3},
                                           MatchCase{"4", std::nullopt},
                                           MatchCase{"NPS", std::nullopt}));

class PitchMatch : public ::testing::TestWithParam<MatchCase> {};

TEST_P(PitchMatch, AcceptsTheTextOrItsNumber) {
  const auto pitches = entries({"1", "1.25", "20 (UNC )", "28 (UNF )"});
  EXPECT_EQ(findPitch(pitches, GetParam().value), GetParam().entry);
}

INSTANTIATE_TEST_SUITE_P(Values, PitchMatch,
                         ::testing::Values(MatchCase{"1.25", 1}, MatchCase{"1,250", 1},
                                           MatchCase{"20", 2}, MatchCase{"28 (unf )", 3},
                                           MatchCase{"1.5", std::nullopt},
                                           MatchCase{"x", std::nullopt}));

TEST(ListMatch, DiameterIgnoresBlanksAndCase) {
  const auto sizes = entries({"M8", "M10", "1 1/4"});
  EXPECT_EQ(findListEntry(sizes, "m 10"), 1);
  EXPECT_EQ(findListEntry(sizes, "1 1/4"), 2);
  EXPECT_EQ(findListEntry(sizes, "M1"), std::nullopt);
}

TEST(ListMatch, MaterialTakesTheFirstEntryStartingWithTheText) {
  const auto materials = entries({"Steel (P1)", "Stainless steel (M1)", "Stainless cast (M2)"});
  EXPECT_EQ(findMaterial(materials, "stain"), 1);
  EXPECT_EQ(findMaterial(materials, "Stainless cast (M2)"), 2);
  EXPECT_EQ(findMaterial(materials, "Cast iron"), std::nullopt);
  EXPECT_EQ(findMaterial(materials, ""), std::nullopt);
}

TEST(ListMatch, ThreadmillByIndexEdpOrInsert) {
  ToolTable tools;
  for (int i = 1; i <= 3; ++i) {
    ToolRecord record;
    record.edp_number = "7011" + std::to_string(i);
    record.insert_name = "IN-" + std::to_string(i);
    tools.records.push_back(record);
  }
  // Rows list catalogue records 3 and 1, in that order.
  const std::vector<ListEntry> rows = {{"Solid", 3}, {"Solid", 1}};
  EXPECT_EQ(findThreadmill(rows, tools, "1"), 1);
  EXPECT_EQ(findThreadmill(rows, tools, "70113"), 0);
  EXPECT_EQ(findThreadmill(rows, tools, "in-1"), 1);
  EXPECT_EQ(findThreadmill(rows, tools, "2"), std::nullopt);
  EXPECT_EQ(findThreadmill(rows, tools, "70112"), std::nullopt);
}

}  // namespace
