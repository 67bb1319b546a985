#include "tools/threadmill_filter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tool_page_fixture.h"

namespace {

ThreadmillRequest internalM10() {
  ThreadmillRequest q;
  q.pitch = 1.5;
  q.diameter = 10;
  q.required_length = 22.25;  // 20 mm of thread and 1.5 pitches of 1.5 mm
  return q;
}

struct FilterCase {
  const char* name;
  std::vector<ToolRecord> threadmills;  // in table order
  std::function<void(ThreadmillRequest&)> request;
  std::vector<std::string> listed;  // EDP numbers, in list order
};

void PrintTo(const FilterCase& c, std::ostream* out) {
  *out << c.name;
}

// A variant of a threadmill; a new EDP number, insert or body makes it a
// threadmill of its own in the list.
ToolRecord with(ToolRecord r, const std::function<void(ToolRecord&)>& change) {
  change(r);
  return r;
}

const ToolRecord kM8 = metricThreadmill(8, 1.5, 6, "M8");
const ToolRecord kM10 = metricThreadmill(10, 1.5, 7.8, "M10");
const ToolRecord kM12 = metricThreadmill(12, 1.5, 9.5, "M12");

void unchanged(ThreadmillRequest&) {}

const FilterCase kCases[] = {
    {"InternalThreadsTakeSizesUpToTheThreads", {kM8, kM10, kM12}, unchanged, {"M10", "M8"}},
    {"ExternalThreadsTakeAnySize",
     {kM8, kM10, kM12},
     [](ThreadmillRequest& q) { q.external = true; },
     {"M12", "M10", "M8"}},
    {"PitchMustMatch",
     {kM10, with(kM10, [](ToolRecord& r) { r.pitch_value = 1.25, r.edp_number = "fine"; })},
     unchanged,
     {"M10"}},
    {"OtherThreadTypesAreLeftOut",
     {with(kM10, [](ToolRecord& r) { r.thread_type = 2; })},
     unchanged,
     {}},
    {"CustomMetricThreadsTakeMetricThreadmills",
     {kM10},
     [](ThreadmillRequest& q) { q.thread_type = 1; },
     {"M10"}},
    {"UsableLengthMustExceedTheThreadWithItsAllowance",
     {with(kM10,
           [](ToolRecord& r) { r.neck_length = 0, r.cut_length = 22.25, r.edp_number = "short"; }),
      with(kM10,
           [](ToolRecord& r) { r.neck_length = 30, r.cut_length = 5, r.edp_number = "neck"; }),
      with(kM10,
           [](ToolRecord& r) { r.neck_length = 0, r.cut_length = 22.3, r.edp_number = "long"; }),
      with(kM10,
           [](ToolRecord& r) { r.neck_length = 0, r.cut_length = 0, r.edp_number = "none"; })},
     unchanged,
     {"neck", "long", "none"}},
    {"RegionNeedsItsAvailability",
     {kM10, with(kM8, [](ToolRecord& r) { r.region_ok[2] = false; })},
     [](ThreadmillRequest& q) { q.region = 3; },
     {"M10"}},
    {"RegionAllTakesEveryThreadmill",
     {kM10, with(kM8, [](ToolRecord& r) { r.region_ok = {}; })},
     unchanged,
     {"M10", "M8"}},
    {"LeftHandNeedsALeftHandThreadmill",
     {kM10, with(kM8, [](ToolRecord& r) { r.left_ok = true, r.right_ok = false; })},
     [](ThreadmillRequest& q) { q.left_hand = true; },
     {"M8"}},
    {"SideMustBeCut",
     {with(kM10, [](ToolRecord& r) { r.internal_ok = false; }), kM8},
     unchanged,
     {"M8"}},
    // kM8 has a cutting diameter of 6 mm, kM10 of 7.8 mm.
    {"InternalThreadmillMustBeNarrowerThanTheDrillHole",
     {kM8, kM10},
     [](ThreadmillRequest& q) { q.drill_hole = 7.8; },
     {"M8"}},
    {"ExternalThreadsIgnoreTheDrillHole",
     {kM8, kM10},
     [](ThreadmillRequest& q) { q.external = true, q.drill_hole = 2; },
     {"M10", "M8"}},
    {"ThreadmillsThatLookAlikeGiveOneRow",
     {with(kM10, [](ToolRecord& r) { r.overall_length = 50; }),
      with(kM10, [](ToolRecord& r) { r.overall_length = 70; })},
     unchanged,
     {"M10"}},
    {"AnotherInsertOrBodyGivesARowOfItsOwn",
     {with(kM10, [](ToolRecord& r) { r.insert_name = "I1", r.body_name = "B1"; }),
      with(kM10, [](ToolRecord& r) { r.insert_name = "I2", r.body_name = "B1", r.dc = 7; }),
      with(kM10, [](ToolRecord& r) { r.insert_name = "I1", r.body_name = "B2", r.dc = 6; }),
      with(kM10, [](ToolRecord& r) { r.insert_name = "I1", r.body_name = "B1", r.dc = 5; })},
     unchanged,
     {"M10", "M10", "M10"}},
    {"LargestDiameterFirst",
     {with(kM8, [](ToolRecord& r) { r.dc = 12, r.edp_number = "12"; }),
      with(kM8, [](ToolRecord& r) { r.dc = 16, r.edp_number = "16"; }),
      with(kM8, [](ToolRecord& r) { r.dc = 10, r.edp_number = "10"; })},
     unchanged,
     {"16", "12", "10"}},
    {"EqualDiametersFollowTheExchangeOrder",
     {with(kM8, [](ToolRecord& r) { r.dc = 10, r.edp_number = "10a"; }),
      with(kM8, [](ToolRecord& r) { r.dc = 12, r.edp_number = "12"; }),
      with(kM8, [](ToolRecord& r) { r.dc = 10, r.edp_number = "10b"; }),
      with(kM8, [](ToolRecord& r) { r.dc = 16, r.edp_number = "16"; })},
     unchanged,
     {"16", "12", "10b", "10a"}},
};

class ThreadmillFilter : public ::testing::TestWithParam<FilterCase> {};

TEST_P(ThreadmillFilter, ListsTheFittingThreadmills) {
  const FilterCase& c = GetParam();
  ToolTable table;
  for (const ToolRecord& r : c.threadmills) {
    table.records.push_back(r);
  }
  ThreadmillRequest request = internalM10();
  c.request(request);
  std::vector<std::string> listed;
  for (const int index : listedThreadmills(table, request)) {
    listed.push_back(table.at(index).edp_number);
  }
  EXPECT_EQ(listed, c.listed);
}

INSTANTIATE_TEST_SUITE_P(Cases, ThreadmillFilter, ::testing::ValuesIn(kCases),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(ThreadmillFilterOrder, KeepsTheFirstOfThoseThatLookAlikeInTableOrder) {
  ToolTable table;
  table.records.push_back(with(kM10, [](ToolRecord& r) { r.overall_length = 50; }));
  table.records.push_back(with(kM10, [](ToolRecord& r) { r.overall_length = 70; }));
  EXPECT_EQ(listedThreadmills(table, internalM10()), (std::vector<int>{1}));
}

}  // namespace
