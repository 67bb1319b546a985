#include <gtest/gtest.h>

#include "app/control_layout.h"
#include "tests/app/wizard_fixture.h"

namespace {

using WizardFlow = WizardTest;

void expectPageShown(const FormModel& form, int shownPage) {
  for (int page = 0; page < kPageCount; ++page) {
    for (int id : pageMembers(page)) {
      // Page 0 shows one of the two diameter controls.
      if (id == ctl::kCustomDiameter || id == ctl::kDiameterList) {
        continue;
      }
      EXPECT_EQ(form.control(id).visible, page == shownPage) << "control " << id;
      if (const Control* label = form.labelOf(id)) {
        EXPECT_EQ(label->visible, page == shownPage) << "label of " << id;
      }
    }
  }
}

TEST_F(WizardFlow, StartUpShowsPageZeroWithItsCaptionAndButtons) {
  startUp();
  EXPECT_EQ(controller.state().currentPage, 0);
  expectPageShown(form, 0);
  EXPECT_TRUE(form.control(ctl::kDiameterList).visible);
  EXPECT_FALSE(form.control(ctl::kCustomDiameter).visible);
  EXPECT_FALSE(form.labelOf(ctl::kCustomDiameter)->visible);
  EXPECT_FALSE(form.control(ctl::kHiddenSpeed).visible);
  EXPECT_EQ(form.text(ctl::kCaption), "Specify Thread Size");
  EXPECT_FALSE(form.control(ctl::kPrev).enabled);
  EXPECT_FALSE(form.control(ctl::kStart).enabled);
  EXPECT_TRUE(form.control(ctl::kNext).enabled);
  EXPECT_EQ(controller.state().pictureIndex, 12);
  EXPECT_EQ(controller.windowTitle(), "Velk Helicor - Powered By Norvane CAM Technology");
  // Language first, the catalogue before the CNC types, the banner last.
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(calls[0], "loadCatalogues");
  EXPECT_EQ(calls[1], "fillCncTypes");
  EXPECT_EQ(calls.back(), "reshowThreadLength");
}

TEST_F(WizardFlow, LabelsAndListsAreTranslatedForTheChosenLanguage) {
  controller.startUp({"/de"}, "en_US.UTF-8");
  EXPECT_EQ(form.labelOf(ctl::kThreadType)->text, "Gewindeart");
  EXPECT_EQ(form.text(ctl::kNext), "nächste Seite");
  EXPECT_EQ(form.text(ctl::kCaption), translateText("Specify Thread Size"));
  EXPECT_EQ(form.control(ctl::kPassCount).entries.back().text, "4");
  EXPECT_EQ(form.control(ctl::kThreadmillList).columns.at(1).title, translateText("Product Name"));
  EXPECT_EQ(store.getText("language", ""), "us");
}

TEST_F(WizardFlow, MCustomShowsTheCustomDiameterInsteadOfTheList) {
  store.setInt("m_p1_thread_type", 1);
  startUp();
  EXPECT_TRUE(form.control(ctl::kCustomDiameter).visible);
  EXPECT_TRUE(form.labelOf(ctl::kCustomDiameter)->visible);
  EXPECT_FALSE(form.control(ctl::kDiameterList).visible);
  EXPECT_FALSE(form.labelOf(ctl::kDiameterList)->visible);
}

struct PageZeroCase {
  const char* name;
  int threadType;
  int side;  // 0 internal, 1 external
  const char* length;
  const char* drill;
  double diameter;
  const char* message;  // nullptr: Next goes on
  int focused;
};

class PageZeroTests : public WizardTest, public ::testing::WithParamInterface<PageZeroCase> {};

TEST_P(PageZeroTests, GateTheWayToPageOne) {
  const PageZeroCase& c = GetParam();
  startUp();
  form.setChoice(ctl::kThreadType, c.threadType);
  form.setChoice(ctl::kInternalExternal, c.side);
  form.setText(ctl::kLengthDepth, c.length);
  form.setText(ctl::kDrillHole, c.drill);
  threadDiameter = c.diameter;
  controller.nextClicked();

  if (c.message == nullptr) {
    EXPECT_EQ(controller.state().currentPage, 1);
    EXPECT_TRUE(ui.messages().empty());
    return;
  }
  EXPECT_EQ(controller.state().currentPage, 0);
  expectPageShown(form, 0);
  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_EQ(ui.messages()[0].kind, RecordingUi::MessageKind::Error);
  EXPECT_EQ(ui.messages()[0].title, "Error");
  EXPECT_EQ(ui.messages()[0].text, c.message);
  if (c.focused == 0) {
    EXPECT_TRUE(ui.focusRequests().empty());
  } else {
    ASSERT_EQ(ui.focusRequests().size(), 1u);
    EXPECT_EQ(ui.focusRequests()[0].id, c.focused);
    EXPECT_TRUE(ui.focusRequests()[0].selectAllText);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PageZeroTests,
    ::testing::Values(PageZeroCase{"ZeroLength", 0, 0, "0 mm", "8 mm", 10,
                                   "Thread length / depth ( L ) must be > 0", ctl::kLengthDepth},
                      PageZeroCase{"TextLength", 0, 0, "deep", "8 mm", 10,
                                   "Length / Depth ( Lo ): \"deep\" is not a length in mm or in",
                                   ctl::kLengthDepth},
                      PageZeroCase{"NegativeDrill", 0, 0, "10", "-8", 10,
                                   "Drill hole size must be > 0", ctl::kDrillHole},
                      PageZeroCase{"HoleTooBig", 0, 0, "10", "10.1", 10,
                                   "Hole diameter must be smaller than thread diameter", 0},
                      PageZeroCase{"HoleEqual", 0, 0, "10", "10 mm", 10, nullptr, 0},
                      PageZeroCase{"InchHoleEqual", 2, 0, "10", "1/2 in", 12.7, nullptr, 0},
                      PageZeroCase{"StockTooSmall", 2, 1, "10", "9.9", 10,
                                   "Stock diameter must be greater than thread diameter", 0},
                      PageZeroCase{"StockEqual", 1, 1, "10", "10", 10, nullptr, 0},
                      PageZeroCase{"PipeThreadSkipsDiameter", 5, 0, "10", "30", 10, nullptr, 0},
                      PageZeroCase{"NoTypeChosenCountsAsMetric", -1, 0, "10", "30", 10,
                                   "Hole diameter must be smaller than thread diameter", 0}),
    [](const ::testing::TestParamInfo<PageZeroCase>& param) { return param.param.name; });

TEST_F(WizardFlow, ErrorsAreShownInTheCurrentLanguage) {
  controller.startUp({"/sl"}, "en_US.UTF-8");
  form.setText(ctl::kLengthDepth, "0");
  controller.nextClicked();
  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_EQ(ui.messages()[0].title, "Chyba");
  EXPECT_EQ(ui.messages()[0].text, translateText("Thread length / depth ( L ) must be > 0"));
}

TEST_F(WizardFlow, PageOneWithoutThreadmillsKeepsTheUserThere) {
  threadmills.clear();
  startUp();
  goToPage(1);
  controller.nextClicked();
  EXPECT_EQ(controller.state().currentPage, 1);
  EXPECT_TRUE(ui.messages().empty());
  controller.prevClicked();
  EXPECT_EQ(controller.state().currentPage, 0);
  expectPageShown(form, 0);
}

TEST_F(WizardFlow, LeavingPageOneWithoutSelectionTakesTheFirstThreadmill) {
  startUp();
  goToPage(1);
  EXPECT_EQ(form.choice(ctl::kThreadmillList), -1);
  controller.nextClicked();
  EXPECT_EQ(form.choice(ctl::kThreadmillList), 0);
  EXPECT_EQ(controller.state().selectedThreadmill, 12);
  EXPECT_EQ(controller.state().currentPage, 2);
  EXPECT_EQ(count("refreshBanner"), 1);
}

TEST_F(WizardFlow, TheChosenThreadmillBecomesTheSelectedOne) {
  startUp();
  goToPage(1);
  form.setChoice(ctl::kThreadmillList, 1);
  controller.threadmillDoubleClicked();
  EXPECT_EQ(controller.state().selectedThreadmill, 7);
  EXPECT_EQ(controller.state().currentPage, 2);
}

TEST_F(WizardFlow, EachPageDoesItsWorkOnEntry) {
  startUp();
  calls.clear();
  goToPage(1);
  EXPECT_EQ(count("fillThreadmillList"), 1);
  EXPECT_EQ(form.text(ctl::kCaption), "Select Threadmill");
  EXPECT_EQ(controller.state().pictureIndex, -1);

  calls.clear();
  goToPage(2);
  EXPECT_EQ(calls.front(), "refreshBanner");
  EXPECT_EQ(count("rebuildMaterialList"), 1);
  EXPECT_EQ(count("computeCuttingData"), 2);
  EXPECT_EQ(controller.state().pictureIndex, 6);  // climb milling, right hand

  goToPage(3);
  EXPECT_EQ(form.text(ctl::kCompensationValue), "0.123 mm");
  EXPECT_EQ(controller.state().pictureIndex, 7);

  goToPage(4);
  EXPECT_EQ(count("generate"), 1);
  EXPECT_TRUE(waitCursorDuringGeneration);
  EXPECT_FALSE(ui.waitCursorShown());
  EXPECT_FALSE(form.control(ctl::kNext).enabled);
  EXPECT_TRUE(form.control(ctl::kPrev).enabled);
  expectPageShown(form, 4);
}

TEST_F(WizardFlow, AnInchThreadmillGetsTheCompensationInInches) {
  metricTool = false;
  rprg = 0.127;
  startUp();
  goToPage(3);
  EXPECT_EQ(form.text(ctl::kCompensationValue), "0.0050 in");
}

TEST_F(WizardFlow, StartOnTheLastPageKeepsInputsAndTheNextVisitRegenerates) {
  startUp();
  form.setText(ctl::kProgramName, "4711");
  goToPage(4);
  controller.nextClicked();
  controller.threadmillDoubleClicked();
  EXPECT_EQ(controller.state().currentPage, 4);

  controller.startClicked();
  EXPECT_EQ(controller.state().currentPage, 0);
  expectPageShown(form, 0);
  EXPECT_EQ(form.text(ctl::kProgramName), "4711");
  EXPECT_FALSE(form.control(ctl::kStart).enabled);

  controller.startClicked();
  controller.prevClicked();
  EXPECT_EQ(controller.state().currentPage, 0);

  goToPage(4);
  EXPECT_EQ(count("generate"), 2);
  controller.prevClicked();
  EXPECT_EQ(controller.state().currentPage, 3);
  EXPECT_TRUE(form.control(ctl::kNext).enabled);
}

struct PictureCase {
  const char* name;
  int page;
  int focused;
  int passCount;
  int climb;
  int hand;
  int radiusCompensation;
  int expected;
  int side = 0;  // internal, external
};

class PictureIndex : public WizardTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(PictureIndex, FollowsTheFocusedList) {
  const PictureCase& c = GetParam();
  startUp();
  form.setChoice(ctl::kInternalExternal, c.side);
  goToPage(c.page);
  form.setChoice(ctl::kPassCount, c.passCount);
  form.setChoice(ctl::kClimbConventional, c.climb);
  form.setChoice(ctl::kHand, c.hand);
  form.setChoice(ctl::kRadiusCompensation, c.radiusCompensation);
  ui.setFocusedControl(c.focused);
  controller.focusGained(c.focused);
  controller.focusLost(ctl::kPassCount);
  EXPECT_EQ(controller.state().pictureIndex, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PictureIndex,
    ::testing::Values(
        PictureCase{"ThreePasses", 2, ctl::kPassCount, 2, 1, 0, 1, 10},
        PictureCase{"OnePass", 2, ctl::kPassCount, 0, 1, 0, 1, 8},
        PictureCase{"PassFieldClimbRight", 2, ctl::kPass1, 2, 1, 0, 1, 6},
        PictureCase{"PassFieldClimbLeft", 2, ctl::kPass1, 2, 1, 1, 1, 5},
        PictureCase{"ConventionalLeft", 2, ctl::kPass2, 0, 0, 1, 1, 3},
        PictureCase{"ConventionalRight", 2, 0, 0, 0, 0, 1, 4},
        PictureCase{"PassTypeContinuous", 2, ctl::kPassType, 0, 0, 0, 1, 1},
        PictureCase{"CompensationYes", 3, ctl::kRadiusCompensation, 0, 1, 0, 1, 15},
        PictureCase{"CompensationNo", 3, ctl::kRadiusCompensation, 0, 1, 0, 0, 14},
        // Elsewhere on the page: the sample program of a control that declares nothing
        // (FANUC's), without and with compensation.
        PictureCase{"FormatOutputOther", 3, ctl::kToolNumber, 0, 1, 0, 0, 30},
        PictureCase{"FormatOutputOtherCompensated", 3, ctl::kToolNumber, 0, 1, 0, 1, 7},
        // Around a stud: the same choices, pictures of their own.
        PictureCase{"ExternalThreePasses", 2, ctl::kPassCount, 2, 1, 0, 1, 24, 1},
        PictureCase{"ExternalClimbRight", 2, ctl::kPass1, 2, 1, 0, 1, 21, 1},
        PictureCase{"ExternalConventionalLeft", 2, ctl::kPass2, 0, 0, 1, 1, 18, 1},
        PictureCase{"ExternalContinuous", 2, ctl::kPassType, 0, 0, 0, 1, 16, 1},
        PictureCase{"ExternalCompensationYes", 3, ctl::kRadiusCompensation, 0, 1, 0, 1, 27, 1},
        PictureCase{"ExternalCompensationNo", 3, ctl::kRadiusCompensation, 0, 1, 0, 0, 26, 1},
        // The program does not change its look around a stud.
        PictureCase{"ExternalFormatOutputOther", 3, ctl::kToolNumber, 0, 1, 0, 0, 30, 1}),
    [](const ::testing::TestParamInfo<PictureCase>& param) { return param.param.name; });

TEST_F(WizardFlow, SwitchingInternalExternalSwitchesThePicture) {
  startUp();
  form.setChoice(ctl::kInternalExternal, 1);
  controller.selectionChanged(ctl::kInternalExternal);
  EXPECT_EQ(controller.state().pictureIndex, 13);
  EXPECT_EQ(count("computeThread"), 3);  // start-up entry of page 0 twice, then this change

  form.setChoice(ctl::kThreadType, 5);
  controller.selectionChanged(ctl::kInternalExternal);
  EXPECT_EQ(count("computeThread"), 3);
  EXPECT_EQ(count("rebuildPitchList"), 2);
}

// The first page shows the thread as chosen: in a hole or on a stud, and on a cone for
// the taper pipe threads (Rc, PT, NPT, NPTF, R), whichever list changed last.
TEST_F(WizardFlow, ThreadPictureFollowsTypeAndSide) {
  struct Case {
    int threadType;
    int side;
    int expected;
  };
  startUp();
  for (const Case& c : {Case{0, 0, 12}, Case{0, 1, 13}, Case{3, 0, 28}, Case{5, 1, 29},
                        Case{11, 1, 29}, Case{6, 0, 28}, Case{7, 0, 12}, Case{10, 1, 13}}) {
    SCOPED_TRACE(c.threadType * 10 + c.side);
    form.setChoice(ctl::kInternalExternal, c.side);
    form.setChoice(ctl::kThreadType, c.threadType);
    controller.selectionChanged(ctl::kThreadType);
    EXPECT_EQ(controller.state().pictureIndex, c.expected);
    form.setChoice(ctl::kInternalExternal, 1 - c.side);
    controller.selectionChanged(ctl::kInternalExternal);
    form.setChoice(ctl::kInternalExternal, c.side);
    controller.selectionChanged(ctl::kInternalExternal);
    EXPECT_EQ(controller.state().pictureIndex, c.expected);
  }
}

struct RouteCase {
  const char* name;
  void (WizardController::*event)(int);
  int id;
  const char* hook;
};

class FieldEvents : public WizardTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(FieldEvents, ReachTheirComputation) {
  const RouteCase& c = GetParam();
  startUp();
  calls.clear();
  (controller.*c.event)(c.id);
  EXPECT_EQ(calls, std::vector<std::string>{c.hook});
}

INSTANTIATE_TEST_SUITE_P(
    Routes, FieldEvents,
    ::testing::Values(
        RouteCase{"ThreadType", &WizardController::selectionChanged, ctl::kThreadType,
                  "rebuildThreadTypeLists"},
        RouteCase{"Diameter", &WizardController::selectionChanged, ctl::kDiameterList,
                  "rebuildPitchList"},
        RouteCase{"Class", &WizardController::selectionChanged, ctl::kClass, "computeThread"},
        RouteCase{"Pitch", &WizardController::selectionChanged, ctl::kPitch, "computeThread"},
        RouteCase{"Hand", &WizardController::selectionChanged, ctl::kHand, "computeThread"},
        RouteCase{"FitInternal", &WizardController::textChanged, ctl::kFitInternal,
                  "computeThread"},
        RouteCase{"CustomDiameter", &WizardController::textChanged, ctl::kCustomDiameter,
                  "computeThread"},
        RouteCase{"LengthFocus", &WizardController::focusLost, ctl::kLengthDepth,
                  "reshowThreadLength"},
        RouteCase{"DrillFocus", &WizardController::focusLost, ctl::kDrillHole,
                  "reshowThreadLength"},
        RouteCase{"Material", &WizardController::selectionChanged, ctl::kMaterial,
                  "computeCuttingData"},
        RouteCase{"HiddenSpeed", &WizardController::focusLost, ctl::kHiddenSpeed,
                  "computeCuttingData"},
        RouteCase{"Speed", &WizardController::textChanged, ctl::kCuttingSpeed,
                  "computeCuttingData"},
        RouteCase{"Feed", &WizardController::textChanged, ctl::kFeedPerTooth, "computeCuttingData"},
        RouteCase{"Passes", &WizardController::selectionChanged, ctl::kPassCount,
                  "computePassData"}),
    [](const ::testing::TestParamInfo<RouteCase>& param) { return param.param.name; });

TEST_F(WizardFlow, ButtonsAndTheThreadmillRowReachTheirParts) {
  startUp();
  goToPage(4);
  calls.clear();
  controller.threadmillItemChanged();
  controller.copyClicked();
  controller.saveClicked();
  EXPECT_EQ(calls,
            (std::vector<std::string>{"showThreadmillPictures", "copyNcCode", "saveNcCode"}));
}

TEST_F(WizardFlow, ClosingSavesAndEndsTheWindow) {
  startUp();
  form.setText(ctl::kToolNumber, "12");
  calls.clear();
  controller.close();
  EXPECT_TRUE(controller.closed());
  EXPECT_EQ(store.getText("m_p4_tool_t", ""), "12");
  EXPECT_EQ(calls, (std::vector<std::string>{"deleteTemporaryFiles", "closeWindow"}));
}

TEST_F(WizardFlow, ANewLanguageRestartsTheProgramAfterSaving) {
  startUp();
  restartAfterAbout = true;
  calls.clear();
  controller.languageRegionClicked();
  ASSERT_EQ(ui.restarts().size(), 1u);
  EXPECT_TRUE(ui.restarts()[0].empty());
  EXPECT_TRUE(controller.closed());
  EXPECT_EQ(count("deleteTemporaryFiles"), 2);
  EXPECT_EQ(calls.back(), "closeWindow");
}

// On the NC Code page a restart would lose the program shown: the user is asked first,
// and No keeps the window, the program and the language of the next start.
struct RestartCase {
  const char* name;
  int page;
  bool answerYes;
  bool asked;
  bool restarts;
};

class LanguageChange : public WizardFlow, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(LanguageChange, AsksBeforeLosingTheProgram) {
  const RestartCase& c = GetParam();
  store.setText("language", "us");
  startUp();
  controller.hooks().showAboutDialog = [this] {
    store.setText("language", "de");
    controller.state().restartRequested = true;
  };
  goToPage(c.page);
  ui.setYesNoAnswer(c.answerYes);
  const std::size_t messagesBefore = ui.messages().size();
  controller.languageRegionClicked();

  const bool asked = ui.messages().size() > messagesBefore;
  EXPECT_EQ(asked, c.asked);
  if (asked) {
    EXPECT_EQ(ui.messages().back().kind, RecordingUi::MessageKind::Question);
    EXPECT_NE(ui.messages().back().text.find("will be lost"), std::string::npos);
  }
  EXPECT_EQ(ui.restarts().size(), c.restarts ? 1u : 0u);
  EXPECT_EQ(controller.closed(), c.restarts);
  EXPECT_EQ(store.getText("language", ""), c.restarts ? "de" : "us");
  if (!c.restarts) {
    EXPECT_FALSE(controller.state().restartRequested);
    EXPECT_EQ(controller.state().currentPage, c.page);
    EXPECT_EQ(form.text(ctl::kNcCode), generatedProgram);
    EXPECT_TRUE(form.control(ctl::kCopy).enabled);
  }
}

INSTANTIATE_TEST_SUITE_P(Pages, LanguageChange,
                         ::testing::Values(RestartCase{"NcCodePageYes", 4, true, true, true},
                                           RestartCase{"NcCodePageNo", 4, false, true, false},
                                           RestartCase{"EarlierPageNeedsNoQuestion", 2, false,
                                                       false, true}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(WizardFlow, AFailedRestartKeepsTheWindowOpen) {
  startUp();
  restartAfterAbout = true;
  ui.setRestartWorks(false);
  controller.languageRegionClicked();
  EXPECT_FALSE(controller.closed());
  EXPECT_FALSE(controller.state().restartRequested);
  EXPECT_EQ(count("closeWindow"), 0);
}

TEST_F(WizardFlow, ANewRegionRebuildsTheThreadmillListOnPageOneOnly) {
  startUp();
  regionAfterAbout = 2;
  controller.languageRegionClicked();
  EXPECT_EQ(count("fillThreadmillList"), 0);

  goToPage(1);
  regionAfterAbout = 3;
  controller.languageRegionClicked();
  EXPECT_EQ(count("fillThreadmillList"), 2);
  controller.languageRegionClicked();
  EXPECT_EQ(count("fillThreadmillList"), 2);
  EXPECT_FALSE(controller.closed());
}

}  // namespace
