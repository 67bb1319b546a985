// "Next >" refuses a page whose number fields hold anything but a number in
// the field's units, or a value the job cannot use; the message names the
// field and the focus goes into it. Going back is never refused.

#include <gtest/gtest.h>

#include "app/language_table.h"
#include "tests/app/wizard_fixture.h"

namespace {

struct FieldCase {
  const char* name;
  int page;
  int id;
  const char* text;
  const char* message;
};

void PrintTo(const FieldCase& c, std::ostream* out) {
  *out << c.name;
}

class FieldChecks : public WizardTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(FieldChecks, RefuseTheValueWithAMessageNamingTheField) {
  const FieldCase& c = GetParam();
  startUp();
  goToPage(c.page);
  form.setText(c.id, c.text);
  controller.nextClicked();

  EXPECT_EQ(controller.state().currentPage, c.page);
  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_EQ(ui.messages()[0].kind, RecordingUi::MessageKind::Error);
  EXPECT_EQ(ui.messages()[0].text, c.message);
  ASSERT_FALSE(ui.focusRequests().empty());
  EXPECT_EQ(ui.focusRequests().back().id, c.id);

  // Back is always open, whatever the page holds.
  if (c.page > 0) {
    controller.prevClicked();
    EXPECT_EQ(controller.state().currentPage, c.page - 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, FieldChecks,
    ::testing::Values(
        FieldCase{"HugeLength", 0, ctl::kLengthDepth, "1e308",
                  "Length / Depth ( Lo ): \"1e308\" is not a length in mm or in"},
        FieldCase{"LengthInCentimetres", 0, ctl::kLengthDepth, "15 cm",
                  "Length / Depth ( Lo ): \"15 cm\" is not a length in mm or in"},
        FieldCase{"LengthWithLetters", 0, ctl::kLengthDepth, "15abc",
                  "Length / Depth ( Lo ): \"15abc\" is not a length in mm or in"},
        FieldCase{"DrillWithLetters", 0, ctl::kDrillHole, "8.5x",
                  "Drill Hole Diameter: \"8.5x\" is not a length in mm or in"},
        FieldCase{"FitAbove100", 0, ctl::kFitInternal, "150",
                  "Fit %: \"150\" must lie between 0 and 100"},
        FieldCase{"FitBelow0", 0, ctl::kFitInternal, "-10",
                  "Fit %: \"-10\" must lie between 0 and 100"},
        FieldCase{"FitText", 0, ctl::kFitInternal, "abc", "Fit %: \"abc\" is not a percentage"},
        FieldCase{"SpeedZero", 2, ctl::kCuttingSpeed, "0", "Cutting Speed (m/min) must be > 0"},
        FieldCase{"SpeedNegative", 2, ctl::kCuttingSpeed, "-130 m/min",
                  "Cutting Speed (m/min) must be > 0"},
        FieldCase{"SpeedHuge", 2, ctl::kCuttingSpeed, "1e308",
                  "Cutting Speed (m/min): \"1e308\" is not a speed in m/min"},
        FieldCase{"FeedText", 2, ctl::kFeedPerTooth, "fast",
                  "Feed per tooth (mm/tooth): \"fast\" is not a feed in mm/tooth"},
        FieldCase{"FeedZero", 2, ctl::kFeedPerTooth, "0 mm/tooth",
                  "Feed per tooth (mm/tooth) must be > 0"},
        FieldCase{"PassAbove100", 2, ctl::kPass3, "120",
                  "Pass 3: \"120\" must be above Pass 2 (85 %) and at most 100 %"},
        FieldCase{"PassFalling", 2, ctl::kPass2, "50",
                  "Pass 2: \"50\" must be above Pass 1 (75 %) and at most 100 %"},
        FieldCase{"FirstPassZero", 2, ctl::kPass1, "0",
                  "Pass 1: \"0\" must be above 0 % and at most 100 %"},
        FieldCase{"PositionText", 3, ctl::kPositionZ, "top",
                  "Position Z =: \"top\" is not a number"},
        FieldCase{"ToolNumberFraction", 3, ctl::kToolNumber, "1.5",
                  "Tool Number ( T= ): \"1.5\" is not a whole number of 0 or more"},
        FieldCase{"NegativeOffset", 3, ctl::kLengthOffset, "-1",
                  "Tool Length Offset ( H= ): \"-1\" is not a whole number of 0 or more"}),
    [](const ::testing::TestParamInfo<FieldCase>& param) { return param.param.name; });

// The material page writes speed and feed with the units of the chosen language; Next
// takes them back in every language, those of other scripts included.
using TranslatedUnits = WizardTest;

TEST_F(TranslatedUnits, NumbersWithTheUnitsThePageWritesAreTakenInEveryLanguage) {
  for (int language = 0; language < static_cast<int>(kLanguageCount); ++language) {
    setCurrentLanguage(language);
    SCOPED_TRACE(translateText("mm/tooth"));
    startUp();
    setCurrentLanguage(language);  // over whatever start-up found in the store
    goToPage(2);
    form.setText(ctl::kCuttingSpeed, "130 " + translateText("m/min"));
    form.setText(ctl::kFeedPerTooth, "0.075 " + translateText("mm/tooth"));
    controller.nextClicked();
    EXPECT_EQ(controller.state().currentPage, 3);
    for (const auto& message : ui.messages()) {
      ADD_FAILURE() << message.text;
    }
    controller.startClicked();
  }
}

using SpindleLimit = WizardTest;

TEST_F(SpindleLimit, ACuttingSpeedBeyondAnySpindleIsRefused) {
  startUp();
  goToPage(2);
  form.setText(ctl::kCuttingSpeed, "90000 m/min");
  form.setText(ctl::kHiddenSpeed, "2864789 rpm");  // as the cutting data gives it for 10 mm
  controller.nextClicked();
  EXPECT_EQ(controller.state().currentPage, 2);
  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_EQ(ui.messages()[0].text,
            "Cutting Speed (m/min): \"90000 m/min\" gives 2864789 rpm for this threadmill; a "
            "spindle turns at most 100000 rpm");

  form.setText(ctl::kHiddenSpeed, "100000 rpm");
  controller.nextClicked();
  EXPECT_EQ(controller.state().currentPage, 3) << "the limit itself is a speed a machine has";
}

using ProgramNameCheck = WizardTest;

TEST_F(ProgramNameCheck, TheControlsRefusalStopsTheFormatOutputPage) {
  std::string refusal = "FANUC: a number from 1 to 9999";
  controller.hooks().checkProgramName = [&refusal] { return refusal; };
  startUp();
  goToPage(3);
  controller.nextClicked();
  EXPECT_EQ(controller.state().currentPage, 3);
  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_EQ(ui.messages()[0].text, refusal);
  EXPECT_EQ(ui.focusRequests().back().id, ctl::kProgramName);
  EXPECT_EQ(count("generate"), 0);

  refusal.clear();
  controller.nextClicked();
  EXPECT_EQ(controller.state().currentPage, 4);
}

}  // namespace
