#include "tools/threadmill_shortfall.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/language_table.h"
#include "tool_page_fixture.h"

namespace {

// An internal M10 x 1.5 thread 20 mm deep, drilled 8.5 mm, right hand, all
// regions: the M10 threadmill (7.8 mm, 25 mm neck) fits it.
ThreadmillRequest internalM10() {
  ThreadmillRequest q;
  q.pitch = 1.5;
  q.diameter = 10;
  q.required_length = 22.25;
  q.drill_hole = 8.5;
  return q;
}

struct ShortfallCase {
  const char* name;
  std::function<void(ToolRecord&)> tool;
  std::function<void(ThreadmillRequest&)> request;
  const char* reason;
};

void PrintTo(const ShortfallCase& c, std::ostream* out) {
  *out << c.name;
}

void asIs(ToolRecord&) {}

const ShortfallCase kCases[] = {
    {"OtherPitch", asIs, [](ThreadmillRequest& q) { q.pitch = 1.25; },
     "The catalogue has no threadmill of this thread type and pitch: choose another pitch or "
     "thread type"},
    {"NoneForExternal", [](ToolRecord& r) { r.external_ok = false; },
     [](ThreadmillRequest& q) { q.external = true; },
     "No threadmill of this thread type and pitch cuts external threads: choose internal or "
     "another pitch"},
    {"NoneForLeftHand", asIs, [](ThreadmillRequest& q) { q.left_hand = true; },
     "No threadmill of this thread type and pitch cuts left-hand threads: choose right hand"},
    {"AllTooLarge", asIs, [](ThreadmillRequest& q) { q.diameter = 8; },
     "Every threadmill of this pitch is made for larger threads: choose a larger diameter or "
     "another pitch"},
    {"DrillHoleTooSmall", asIs, [](ThreadmillRequest& q) { q.drill_hole = 2; },
     "Every threadmill for this thread is at least as wide as the drill hole of 2.00 mm; the "
     "narrowest has a cutting diameter of 7.80 mm: make the drill hole larger than that"},
    {"TooDeep", [](ToolRecord& r) { r.neck_length = 18; },
     [](ThreadmillRequest& q) { q.required_length = 20.25; },
     "The longest threadmill for this thread reaches 18.00 mm, the thread needs 20.25 mm (its "
     "length and 1.5 pitches): make the thread shorter than 15.75 mm"},
    {"OtherRegion", [](ToolRecord& r) { r.region_ok[2] = false; },
     [](ThreadmillRequest& q) { q.region = 3; },
     "No threadmill for this thread is offered in the region Europe: choose the region All "
     "under Language / Region"},
};

// An M10 threadmill and an internal M10 request, each changed as the case says.
class EmptyListReason : public ::testing::TestWithParam<ShortfallCase> {
 protected:
  void SetUp() override {
    ToolRecord m10 = metricThreadmill(10, 1.5, 7.8, "M10");
    m10.neck_length = 25;
    GetParam().tool(m10);
    table_.records.push_back(m10);
    GetParam().request(request_);
  }

  ToolTable table_;
  ThreadmillRequest request_ = internalM10();
};

TEST_P(EmptyListReason, NamesWhatKeepsTheThreadmillOut) {
  ASSERT_TRUE(listedThreadmills(table_, request_).empty()) << "the case must leave the list empty";
  EXPECT_EQ(emptyListReason(table_, request_, {request_.required_length - 2.25}),
            GetParam().reason);
}

// "Next >" shows the reason in a box, in the language the program runs in.
TEST_P(EmptyListReason, IsGivenInEveryLanguage) {
  const ShortfallContext context{request_.required_length - 2.25};
  const std::string english = emptyListReason(table_, request_, context);
  for (int language = 1; language < static_cast<int>(kLanguageCount); ++language) {
    setCurrentLanguage(language);
    const std::string shown = emptyListReason(table_, request_, context);
    EXPECT_EQ(shown.find(english.substr(0, 20)), std::string::npos) << shown;
    EXPECT_EQ(shown.find("threadmill"), std::string::npos) << shown;
  }
  setCurrentLanguage(0);
}

INSTANTIATE_TEST_SUITE_P(Cases, EmptyListReason, ::testing::ValuesIn(kCases),
                         [](const auto& shortfall) { return std::string(shortfall.param.name); });

// "Next >" shows the reason in a box; the region is named as the Language / Region
// dialog names it.
TEST(EmptyListReasonLanguage, NamesTheRegionInTheChosenLanguage) {
  ToolRecord m10 = metricThreadmill(10, 1.5, 7.8, "M10");
  m10.neck_length = 25;
  m10.region_ok[2] = false;
  ToolTable table;
  table.records.push_back(m10);
  ThreadmillRequest request = internalM10();
  request.region = 3;
  setCurrentLanguage(languageIndexOfCode("de"));
  const std::string reason = emptyListReason(table, request, {20});
  setCurrentLanguage(0);
  EXPECT_NE(reason.find("Region Europa"), std::string::npos) << reason;
  EXPECT_NE(reason.find("Region Alle"), std::string::npos) << reason;
}

TEST(EmptyListReasonChoice, TheThreadmillClosestToFittingDecides) {
  // One threadmill is too wide for the hole, another narrow enough but too
  // short: a shorter thread lists the short one, while no change of length
  // helps the wide one. The reach is the reason.
  ToolRecord wide = metricThreadmill(10, 1.5, 9, "wide");
  wide.neck_length = 30;
  ToolRecord shortOne = metricThreadmill(10, 1.5, 6, "short");
  shortOne.neck_length = 10;
  ToolTable table;
  table.records.push_back(wide);
  table.records.push_back(shortOne);
  const ThreadmillRequest request = internalM10();
  ASSERT_TRUE(listedThreadmills(table, request).empty());
  const std::string reason = emptyListReason(table, request, {20});
  EXPECT_NE(reason.find("reaches 10.00 mm"), std::string::npos) << reason;
}

}  // namespace
