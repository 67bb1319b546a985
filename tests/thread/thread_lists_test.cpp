#include <gtest/gtest.h>

#include "thread/thread_lists.h"
#include "thread_page_fixture.h"

namespace {

using Texts = std::vector<std::string>;

class ThreadListsTest : public ThreadPageTest {
 protected:
  void chooseType(int type) {
    form.setChoice(ctl::kThreadType, type);
    fillDiameterList(page);
  }
  void chooseDiameter(const std::string& text) {
    form.chooseEntryByText(ctl::kDiameterList, text);
    fillPitchList(page);
  }
};

TEST_F(ThreadListsTest, EmptyCatalogueGivesEmptyListsForEveryType) {
  for (int type = 0; type < kThreadTypeCount; ++type) {
    SCOPED_TRACE(type);
    chooseType(type);
    EXPECT_TRUE(form.control(ctl::kDiameterList).entries.empty());
    EXPECT_TRUE(form.control(ctl::kPitch).entries.empty());
    EXPECT_EQ(form.choice(ctl::kPitch), -1);
  }
}

TEST_F(ThreadListsTest, EachSizeAndPitchIsListedOnceInCatalogueOrder) {
  add(metricThreadmill(10, 1.25));
  add(metricThreadmill(10, 1.5));
  add(metricThreadmill(10, 1.5));
  add(metricThreadmill(12, 1.75));
  add(unifiedThreadmill(0.25, 20, "1/4"));
  chooseType(kThreadTypeMetric);
  EXPECT_EQ(entryTexts(ctl::kDiameterList), (Texts{"M10", "M12"}));
  EXPECT_EQ(form.chosenEntryText(ctl::kDiameterList), "M10");
  EXPECT_EQ(entryTexts(ctl::kPitch), (Texts{"1.25", "1.5"}));
  EXPECT_EQ(form.chosenEntryText(ctl::kPitch), "1.25");
  chooseDiameter("M12");
  EXPECT_EQ(entryTexts(ctl::kPitch), (Texts{"1.75"}));
}

TEST_F(ThreadListsTest, UnifiedPitchesCarryTheirSeries) {
  add(unifiedThreadmill(0.25, 20, "1/4"));
  add(unifiedThreadmill(0.25, 22, "1/4"));
  add(unifiedThreadmill(0.25, 28, "1/4"));
  add(unifiedThreadmill(0.5, 13, "1/2"));
  ToolRecord numbered = unifiedThreadmill(0, 24, "Std.10");
  numbered.numbered_size = 10;
  add(numbered);
  chooseType(kThreadTypeUnified);
  EXPECT_EQ(entryTexts(ctl::kDiameterList), (Texts{"1/4", "1/2", "Std.10"}));
  EXPECT_EQ(entryTexts(ctl::kPitch), (Texts{"20 (UNC )", "22", "28 (UNF )"}));
  chooseDiameter("1/2");
  EXPECT_EQ(entryTexts(ctl::kPitch), (Texts{"13 (UNC )"}));
  // A numbered size has no inch size to find its series by.
  chooseDiameter("Std.10");
  EXPECT_EQ(entryTexts(ctl::kPitch), (Texts{"24"}));
}

// Inch and pipe threads are chosen by their threads per inch, so the list's
// label must not call those counts a pitch; going back to a metric type brings
// the pitch label back.
TEST_F(ThreadListsTest, PitchLabelNamesThreadsPerInchForInchAndPipeTypes) {
  struct LabelCase {
    const char* catalogueText;
    const char* label;
  };
  for (const LabelCase& c :
       {LabelCase{"U", "TPI"}, LabelCase{"M", "Pitch (P)"}, LabelCase{"NPT", "TPI"},
        LabelCase{"MCUSTOM", "Pitch (P)"}, LabelCase{"G", "TPI"}, LabelCase{"Rc", "TPI"},
        LabelCase{"M", "Pitch (P)"}}) {
    chooseType(threadTypeCode(c.catalogueText));
    EXPECT_EQ(form.labelOf(ctl::kPitch)->text, c.label) << c.catalogueText;
  }
}

TEST_F(ThreadListsTest, CustomMetricThreadsOfferAllMetricPitchesAndATypedDiameter) {
  add(metricThreadmill(10, 1.5));
  ToolRecord customTool = metricThreadmill(10, 1.25);
  customTool.thread_type_text = "MCUSTOM";
  customTool.thread_type = kThreadTypeMetricCustom;
  add(customTool);
  catalogue.custom_pitches.pitches_mm = {1.5, 0.75, 2};
  wizard.currentPage = 0;
  chooseType(kThreadTypeMetricCustom);
  EXPECT_TRUE(form.control(ctl::kDiameterList).entries.empty());
  EXPECT_FALSE(form.control(ctl::kDiameterList).visible);
  EXPECT_TRUE(form.control(ctl::kCustomDiameter).visible);
  EXPECT_EQ(entryTexts(ctl::kPitch), (Texts{"1.5", "0.75", "2"}));

  chooseType(kThreadTypeMetric);
  EXPECT_EQ(entryTexts(ctl::kDiameterList), (Texts{"M10"}));
  EXPECT_TRUE(form.control(ctl::kDiameterList).visible);
  EXPECT_FALSE(form.control(ctl::kCustomDiameter).visible);
}

TEST_F(ThreadListsTest, ChangingTheTypeKeepsSizeAndPitchTextsTheNewListsHave) {
  add(pipeThreadmill("G", 0.25, 19, "1/4"));
  add(pipeThreadmill("G", 0.5, 14, "1/2"));
  add(pipeThreadmill("G", 0.5, 19, "1/2"));
  add(pipeThreadmill("PF", 0.25, 19, "1/4"));
  add(pipeThreadmill("PF", 0.5, 14, "1/2"));
  add(pipeThreadmill("PF", 0.5, 19, "1/2"));
  add(pipeThreadmill("PS", 0.75, 14, "3/4"));
  chooseType(7);
  chooseDiameter("1/2");
  form.setChoice(ctl::kPitch, 1);
  ASSERT_EQ(form.chosenEntryText(ctl::kPitch), "19");

  chooseType(8);
  EXPECT_EQ(form.chosenEntryText(ctl::kDiameterList), "1/2");
  EXPECT_EQ(form.chosenEntryText(ctl::kPitch), "19");

  chooseType(9);
  EXPECT_EQ(form.chosenEntryText(ctl::kDiameterList), "3/4");
  EXPECT_EQ(form.chosenEntryText(ctl::kPitch), "14");
}

struct PipeLengthCase {
  const char* typeText;
  bool metric;
  int internalExternal;
  const char* length;
};

TEST_F(ThreadListsTest, TaperPipeThreadsStartWithTheThreadmillsLengthOrDepth) {
  const PipeLengthCase cases[] = {
      {"NPT", false, 0, "1/2 in"},
      {"NPT", false, 1, "3/4 in"},
      {"Rc", true, 0, "12 1/2 mm"},
      {"NPTF", true, 1, "19.05 mm"},
      {"G", true, 0, "10 mm"},  // parallel threads keep the typed
                                // length
      {"R", true, 0, "10 mm"},
  };
  for (const PipeLengthCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.typeText << " " << c.internalExternal);
    catalogue.tools.records.resize(1);
    ToolRecord tool = pipeThreadmill(c.typeText, 0.5, 14, "1/2");
    tool.is_metric = c.metric;
    tool.int_depth = c.metric ? 12.5 : 12.7;
    tool.ext_length = 19.05;
    add(tool);
    form.setText(ctl::kLengthDepth, "10 mm");
    form.setChoice(ctl::kInternalExternal, c.internalExternal);
    chooseType(tool.thread_type);
    form.setText(ctl::kLengthDepth, "10 mm");
    chooseDiameter("1/2");
    EXPECT_EQ(form.text(ctl::kLengthDepth), c.length);
  }
}

}  // namespace
