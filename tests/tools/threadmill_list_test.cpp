#include "tools/threadmill_list.h"

#include <gtest/gtest.h>

#include "tool_page_fixture.h"
#include "tools/wheader_ctrl.h"

namespace {

class ThreadmillList : public ToolPageTest {
 protected:
  ThreadmillList() {
    m8_ = add(metricThreadmill(8, 1.5, 6, "E8"));
    m10_ = add(metricThreadmill(10, 1.5, 7.8, "E10"));
    ToolRecord indexable = metricThreadmill(10, 1.5, 8.5, "");
    indexable.body_indexable = true;
    indexable.body_name = "IXB08";
    indexable.insert_name = "IX-1.5";
    indexable.neck_length = 0;
    indexable.cut_length = 25.5;
    indexable.picture_1 = 4;
    indexable.picture_2 = 9;
    indexable_ = add(indexable);
    chooseMetricThread("M10", "1.5", false);
    form.setText(ctl::kLengthDepth, "20 mm");
    wizard.currentPage = 1;
    wizard.selectedThreadmill = m10_;
  }

  int m8_ = 0;
  int m10_ = 0;
  int indexable_ = 0;
  WHeaderCtrl list{form, ctl::kThreadmillList};
};

TEST_F(ThreadmillList, ShowsOneRowPerThreadmillLargestFirst) {
  fillThreadmillList(page);
  EXPECT_EQ(column(ctl::kThreadmillList, 0), (std::vector<std::string>{"Index", "Solid", "Solid"}));
  EXPECT_EQ(column(ctl::kThreadmillList, 1), (std::vector<std::string>{"SP", "SP", "SP"}));
  EXPECT_EQ(column(ctl::kThreadmillList, 2), (std::vector<std::string>{"IXB08", "", ""}));
  EXPECT_EQ(column(ctl::kThreadmillList, 3), (std::vector<std::string>{"IX-1.5", "E10", "E8"}));
  EXPECT_EQ(column(ctl::kThreadmillList, 4), (std::vector<std::string>{"8.5", "7.8", "6"}));
  EXPECT_EQ(column(ctl::kThreadmillList, 6), (std::vector<std::string>{"25.5", "2", "2"}));
  EXPECT_EQ(column(ctl::kThreadmillList, 7), (std::vector<std::string>{"-", "40", "40"}));
  EXPECT_EQ(column(ctl::kThreadmillList, 8), (std::vector<std::string>{"3", "3", "3"}));
  std::vector<std::int64_t> data;
  for (const ListEntry& row : form.control(ctl::kThreadmillList).entries) {
    data.push_back(row.data);
  }
  EXPECT_EQ(data, (std::vector<std::int64_t>{indexable_, m10_, m8_}));
}

TEST_F(ThreadmillList, KeepsTheSelectedThreadmillAcrossRebuilds) {
  fillThreadmillList(page);
  list.selectRow(2);
  fillThreadmillList(page);
  EXPECT_EQ(list.selectedData(), m8_);
  EXPECT_EQ(wizard.selectedThreadmill, m8_);
  ASSERT_FALSE(ui.focusRequests().empty());
  EXPECT_EQ(ui.focusRequests().back().id, ctl::kThreadmillList);
}

TEST_F(ThreadmillList, AppliesThePendingThreadmillOnce) {
  wizard.pendingThreadmill = m10_;
  fillThreadmillList(page);
  EXPECT_EQ(wizard.selectedThreadmill, m10_);
  EXPECT_EQ(wizard.pendingThreadmill, -1);
  list.selectRow(2);
  fillThreadmillList(page);
  EXPECT_EQ(wizard.selectedThreadmill, m8_);
}

TEST_F(ThreadmillList, SelectsTheFirstRowWhenThePreviousIsNoLongerListed) {
  wizard.pendingThreadmill = 99;
  fillThreadmillList(page);
  EXPECT_EQ(list.selectedRow(), 0);
  EXPECT_EQ(wizard.selectedThreadmill, indexable_);
  EXPECT_EQ(memory.pictures.type_picture, 4);
  EXPECT_EQ(memory.pictures.detail_picture, 9);
}

TEST_F(ThreadmillList, RequiresTheLengthOfTheThreadAndItsAllowance) {
  // 22 mm of thread and 1.5 pitches of the selected 1.5 mm threadmill need more
  // than 24.25 mm: only the indexable threadmill reaches that far.
  form.setText(ctl::kLengthDepth, "22 mm");
  catalogue.tools.records[m8_].neck_length = 24.25;
  catalogue.tools.records[m10_].neck_length = 24.26;
  fillThreadmillList(page);
  EXPECT_EQ(column(ctl::kThreadmillList, 3), (std::vector<std::string>{"IX-1.5", "E10"}));
}

TEST_F(ThreadmillList, StaysEmptyAndKeepsTheThreadmillWithoutCandidates) {
  offer(ctl::kPitch, "1.25");
  fillThreadmillList(page);
  EXPECT_EQ(list.rowCount(), 0);
  EXPECT_EQ(list.selectedRow(), -1);
  EXPECT_EQ(wizard.selectedThreadmill, m10_);
}

TEST_F(ThreadmillList, FollowsTheRegion) {
  catalogue.tools.records[indexable_].region_ok = {true, true, false, true};
  setCurrentRegion(3);
  fillThreadmillList(page);
  EXPECT_EQ(column(ctl::kThreadmillList, 3), (std::vector<std::string>{"E10", "E8"}));
}

TEST_F(ThreadmillList, RowChangeShowsThePicturesOfTheSelectedRow) {
  catalogue.tools.records[m8_].picture_1 = 2;
  catalogue.tools.records[m8_].picture_2 = 17;
  fillThreadmillList(page);
  list.selectRow(2);
  threadmillRowChanged(page);
  EXPECT_EQ(memory.pictures.type_picture, 2);
  EXPECT_EQ(memory.pictures.detail_picture, 17);
  EXPECT_EQ(wizard.selectedThreadmill, indexable_)
      << "the choice changes only when leaving the page";
}

struct WidthCase {
  int clientWidth;
  std::vector<int> widths;
};

void PrintTo(const WidthCase& c, std::ostream* out) {
  *out << c.clientWidth << " px";
}

class ColumnWidths : public ToolPageTest, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(ColumnWidths, ShareTheClientWidthAndLeaveTheRestToTheLastColumn) {
  const WHeaderCtrl list(form, ctl::kThreadmillList);
  EXPECT_EQ(list.columnWidths(GetParam().clientWidth), GetParam().widths);
}

INSTANTIATE_TEST_SUITE_P(Lists, ColumnWidths,
                         ::testing::Values(WidthCase{500, {45, 80, 80, 85, 45, 40, 40, 40, 45}},
                                           // The last column keeps at least 30 pixels.
                                           WidthCase{200, {18, 32, 32, 34, 18, 16, 16, 16, 30}},
                                           WidthCase{0, {0, 0, 0, 0, 0, 0, 0, 0, 30}}));

TEST_F(ToolPageTest, ColumnsOverOneHundredPercentAreCut) {
  form.setColumns(ctl::kThreadmillList, {{"A", 150, false}, {"B", 0, true}});
  EXPECT_EQ(WHeaderCtrl(form, ctl::kThreadmillList).columnWidths(300), (std::vector<int>{300, 30}));
}

}  // namespace
