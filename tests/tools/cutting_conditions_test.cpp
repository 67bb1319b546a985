#include "tools/cutting_conditions.h"

#include <gtest/gtest.h>

#include "catalogue/feed_speed_parser.h"
#include "catalogue_builder.h"
#include "tool_page_fixture.h"

namespace {

class CuttingConditions : public ToolPageTest {
 protected:
  CuttingConditions() {
    // Series SP cuts everything but copper, which only MR has data for.
    const std::string file =
        "Material;Code;SP;;;;MR;;;;\n;;a;a;a;a;a;a;a;a;\n;;a;a;a;a;a;a;a;a;\n"
        "Brass;Bs;100;140;0.04;0.06;1;2;3;4;\n"
        "Copper;Cu;0;0;0;0;80;90;0.02;0.03;\n"
        "Titanium Alloy;Ti - 6AL - 4V;40;60;0.02;0.03;1;2;3;4;\n";
    CatalogueMessages messages;
    catalogue.feed_speed = parseFeedSpeedTable(file, messages);
    // The internal M12 thread of the worked example: Dt 9.5, z 3.
    tool_ = add(metricThreadmill(12, 1.75, 9.5, "E12"));
    wizard.selectedThreadmill = tool_;
    wizard.currentPage = 2;
    spec.nominal_diameter_mm = 12;
    form.setChoice(ctl::kPassCount, 0);
  }

  ToolRecord& tool() { return catalogue.tools.records[static_cast<std::size_t>(tool_)]; }

  void enterPage() {
    rebuildMaterialList(page);
    computeCuttingData(page);
  }

  void chooseMaterial(int entry) {
    form.setChoice(ctl::kMaterial, entry);
    computeCuttingData(page);
  }

  bool shown(int id) const { return form.control(id).visible; }

  int tool_ = 0;
};

TEST_F(CuttingConditions, OffersTheMaterialsWithDataForTheSeries) {
  enterPage();
  EXPECT_EQ(column(ctl::kMaterial, 0),
            (std::vector<std::string>{"Brass (Bs)", "Titanium Alloy (Ti - 6AL - 4V)"}));
  EXPECT_EQ(form.control(ctl::kMaterial).entries[1].data, 2) << "item data is the table row";
  EXPECT_EQ(form.choice(ctl::kMaterial), 0);

  tool().product_name = "mr";
  chooseMaterial(0);
  rebuildMaterialList(page);
  EXPECT_EQ(
      column(ctl::kMaterial, 0),
      (std::vector<std::string>{"Brass (Bs)", "Copper (Cu)", "Titanium Alloy (Ti - 6AL - 4V)"}));
  EXPECT_EQ(form.chosenEntryText(ctl::kMaterial), "Brass (Bs)") << "the chosen material stays";

  tool().product_name = "XYZ";
  rebuildMaterialList(page);
  EXPECT_TRUE(form.control(ctl::kMaterial).entries.empty());
}

TEST_F(CuttingConditions, ProposesTheMiddleOfTheTableRanges) {
  enterPage();
  EXPECT_EQ(form.text(ctl::kCuttingSpeed), "120 m/min");
  EXPECT_EQ(form.text(ctl::kFeedPerTooth), "0.05 mm/tooth");
  EXPECT_DOUBLE_EQ(cutting.cutting_speed, 120);
  EXPECT_DOUBLE_EQ(cutting.feed_per_tooth, 0.05);
}

TEST_F(CuttingConditions, KeepsTypedValuesUntilAnotherMaterialIsChosen) {
  enterPage();
  form.setText(ctl::kCuttingSpeed, "90 m/min");
  form.setChoice(ctl::kPassCount, 2);
  computeCuttingData(page);
  EXPECT_EQ(form.text(ctl::kCuttingSpeed), "90 m/min");
  EXPECT_DOUBLE_EQ(cutting.cutting_speed, 90);
  chooseMaterial(1);
  EXPECT_EQ(form.text(ctl::kCuttingSpeed), "50 m/min");
  EXPECT_EQ(form.text(ctl::kFeedPerTooth), "0.025 mm/tooth");
}

TEST_F(CuttingConditions, KeepsTheRememberedValuesUntilThePageIsShown) {
  wizard.currentPage = 0;
  form.setText(ctl::kCuttingSpeed, "100");
  form.setText(ctl::kFeedPerTooth, "0.1");
  enterPage();
  EXPECT_EQ(form.text(ctl::kCuttingSpeed), "100");
  EXPECT_EQ(form.text(ctl::kFeedPerTooth), "0.1");
  wizard.currentPage = 2;
  computeCuttingData(page);
  EXPECT_EQ(form.text(ctl::kCuttingSpeed), "120 m/min");
}

struct RateCase {
  const char* name;
  bool external;
  bool metric;
  const char* speed;
  const char* feedRate;
  const char* feedRateLabel;
};

void PrintTo(const RateCase& c, std::ostream* out) {
  *out << c.name;
}

class SpindleSpeedAndFeedRate : public CuttingConditions,
                                public ::testing::WithParamInterface<RateCase> {};

TEST_P(SpindleSpeedAndFeedRate, FollowTheWorkedExamples) {
  // n = 120000 / (9.5 pi) = 4020.76; internally F = n 0.05 3 (12 - 9.5) / 12 =
  // 125.65 mm/min, externally n 0.05 3 (12 + 9.5) / 12 = 1080.58.
  const RateCase& c = GetParam();
  form.setChoice(ctl::kInternalExternal, c.external ? 1 : 0);
  tool().is_metric = c.metric;
  enterPage();
  EXPECT_EQ(form.text(ctl::kHiddenSpeed), c.speed);
  EXPECT_EQ(form.text(ctl::kHiddenFeedRate), c.feedRate);
  EXPECT_EQ(form.labelOf(ctl::kHiddenFeedRate)->text, c.feedRateLabel);
}

INSTANTIATE_TEST_SUITE_P(Threads, SpindleSpeedAndFeedRate,
                         ::testing::Values(RateCase{"Internal", false, true, "4021 rpm",
                                                    "126 m/min", "Feed Rate ( m/min )"},
                                           RateCase{"External", true, true, "4021 rpm",
                                                    "1081 m/min", "Feed Rate ( m/min )"},
                                           RateCase{"InchThreadmill", false, false, "4021 rpm",
                                                    "412 ft/min", "Feed Rate ( ft/min )"}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(CuttingConditions, MeasuresTaperThreadsOnTheCone) {
  // An NPT 1/4 threadmill: 18 threads per inch, 8 rows, Dc 9.4. Its reference
  // diameter is 9.4 - 25.4/18 * 8 / 16 = 8.694444; the thread 10 mm deep with
  // the gauge diameter 13.616 measures 13.616 - 10/16 = 12.991 there.
  ToolRecord& npt = tool();
  npt.thread_type_text = "NPT";
  npt.thread_type = 5;
  npt.pitch_mm = 0;
  npt.tpi = 18;
  npt.tooth_rows = 8;
  npt.dc = 9.4;
  npt.gauge_diameter = 13.616;
  npt.is_metric = false;
  npt.internal_ok = true;
  npt.external_ok = false;
  spec.gauge_diameter = 13.616;
  form.setChoice(ctl::kThreadType, 5);
  form.setText(ctl::kLengthDepth, "10 mm");
  enterPage();
  // n = 120000 / (8.694444 pi) = 4393.3; F = n 0.05 3 (12.991 - 8.694444) / 12.991
  // = 217.95 mm/min, 715 ft/min.
  EXPECT_EQ(form.text(ctl::kHiddenSpeed), "4393 rpm");
  EXPECT_EQ(form.text(ctl::kHiddenFeedRate), "715 ft/min");
}

TEST_F(CuttingConditions, AThreadmillWithoutDiameterGivesNoSpeed) {
  tool().dc = 0;
  enterPage();
  EXPECT_EQ(form.text(ctl::kHiddenSpeed), "0 rpm");
  EXPECT_EQ(form.text(ctl::kHiddenFeedRate), "0 m/min");
}

TEST_F(CuttingConditions, LeavesTheFieldsAloneWithoutDataForTheSeries) {
  form.setText(ctl::kCuttingSpeed, "77");
  form.setText(ctl::kHiddenSpeed, "1 rpm");
  tool().product_name = "XYZ";
  enterPage();
  EXPECT_EQ(form.text(ctl::kCuttingSpeed), "77");
  EXPECT_EQ(form.text(ctl::kHiddenSpeed), "1 rpm");
}

struct VisibilityCase {
  int page;
  int passesEntry;  // "1" to "4"
  double toothRows;
  bool pass1, pass2, pass3, passType, passCount;
};

void PrintTo(const VisibilityCase& c, std::ostream* out) {
  *out << "page " << c.page << " passes entry " << c.passesEntry << " rows " << c.toothRows;
}

class StrategyFields : public CuttingConditions,
                       public ::testing::WithParamInterface<VisibilityCase> {};

TEST_P(StrategyFields, ShowWhatTheThreadmillAndPassesNeed) {
  const VisibilityCase& c = GetParam();
  wizard.currentPage = c.page;
  form.setChoice(ctl::kPassCount, c.passesEntry);
  tool().tooth_rows = c.toothRows;
  computeCuttingData(page);
  EXPECT_EQ(shown(ctl::kPass1), c.pass1);
  EXPECT_EQ(shown(ctl::kPass1Percent), c.pass1);
  EXPECT_EQ(shown(ctl::kPass2), c.pass2);
  EXPECT_EQ(shown(ctl::kPass2Percent), c.pass2);
  EXPECT_EQ(shown(ctl::kPass3), c.pass3);
  EXPECT_EQ(shown(ctl::kPass3Percent), c.pass3);
  EXPECT_EQ(shown(ctl::kPassType), c.passType);
  EXPECT_EQ(shown(ctl::kPassCount), c.passCount);
  EXPECT_EQ(shown(ctl::kClimbConventional), c.passCount);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, StrategyFields,
    ::testing::Values(VisibilityCase{2, 0, 1, false, false, false, false, true},
                      VisibilityCase{2, 2, 3, true, true, false, true, true},
                      VisibilityCase{2, 3, 2, true, true, true, false, true},
                      VisibilityCase{3, 3, 3, false, false, false, false, false}));

}  // namespace
