// Enter and Escape as the window hands them to the wizard: Enter goes on page
// by page and never acts on the NC Code page; Escape closes at once unless a
// program that was neither saved nor copied would be lost.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/app/wizard_fixture.h"

namespace {

class WizardKeys : public WizardTest {
 public:
  // What a case does before the key is pressed.
  using WizardTest::controller;
  using WizardTest::copyKeepsProgram;
  using WizardTest::generatedProgram;
  using WizardTest::goToPage;
  using WizardTest::saveKeepsProgram;

 protected:
  int questions() const {
    return static_cast<int>(std::count_if(ui.messages().begin(), ui.messages().end(), [](auto& m) {
      return m.kind == RecordingUi::MessageKind::Question;
    }));
  }
};

TEST_F(WizardKeys, EnterGoesOnPageByPageAndDoesNothingOnTheNcCodePage) {
  startUp();
  for (int page = 0; page < 4; ++page) {
    controller.enterPressed();
    ASSERT_EQ(controller.state().currentPage, page + 1);
  }
  EXPECT_EQ(count("generate"), 1);
  calls.clear();
  for (int press = 0; press < 3; ++press) {
    controller.enterPressed();
  }
  EXPECT_EQ(controller.state().currentPage, 4);
  EXPECT_EQ(form.text(ctl::kNcCode), generatedProgram);
  EXPECT_TRUE(calls.empty()) << calls.front();
  EXPECT_TRUE(ui.messages().empty());
  EXPECT_FALSE(controller.closed());
}

TEST_F(WizardKeys, EnterKeepsAPageWhoseCheckFails) {
  startUp();
  controller.enterPressed();
  controller.enterPressed();
  ASSERT_EQ(controller.state().currentPage, 2);
  form.setText(ctl::kCuttingSpeed, "0");
  controller.enterPressed();
  EXPECT_EQ(controller.state().currentPage, 2);
  EXPECT_EQ(ui.messages().size(), 1u);
}

struct EscapeCase {
  const char* name;
  std::function<void(WizardKeys&)> before;  // from the first page shown
  bool answerYes;
  bool asks;
  bool closes;
};

class EscapeKey : public WizardKeys, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(EscapeKey, AsksOnlyWhenAProgramWouldBeLost) {
  const EscapeCase& c = GetParam();
  startUp();
  c.before(*this);
  ui.setYesNoAnswer(c.answerYes);
  const int questionsBefore = questions();
  controller.escapePressed();
  EXPECT_EQ(questions() - questionsBefore, c.asks ? 1 : 0);
  EXPECT_EQ(controller.closed(), c.closes);
  EXPECT_EQ(count("closeWindow"), c.closes ? 1 : 0);
  if (!c.closes) {
    EXPECT_EQ(form.text(ctl::kNcCode), generatedProgram) << "the program stays on the page";
  }
}

const EscapeCase kEscapeCases[] = {
    EscapeCase{"FirstPage", [](WizardKeys&) {}, false, false, true},
    EscapeCase{"FormatOutputPage", [](WizardKeys& w) { w.goToPage(3); }, false, false, true},
    EscapeCase{"NewProgramAnsweredNo", [](WizardKeys& w) { w.goToPage(4); }, false, true, false},
    EscapeCase{"NewProgramAnsweredYes", [](WizardKeys& w) { w.goToPage(4); }, true, true, true},
    EscapeCase{"Copied",
               [](WizardKeys& w) {
                 w.goToPage(4);
                 w.controller.copyClicked();
               },
               false, false, true},
    EscapeCase{"Saved",
               [](WizardKeys& w) {
                 w.goToPage(4);
                 w.controller.saveClicked();
               },
               false, false, true},
    EscapeCase{"SaveCancelled",
               [](WizardKeys& w) {
                 w.saveKeepsProgram = false;
                 w.goToPage(4);
                 w.controller.saveClicked();
               },
               false, true, false},
    EscapeCase{"ClipboardRefused",
               [](WizardKeys& w) {
                 w.copyKeepsProgram = false;
                 w.goToPage(4);
                 w.controller.copyClicked();
               },
               false, true, false},
    // A program made anew after the copy was never kept.
    EscapeCase{"CopiedThenGeneratedAgain",
               [](WizardKeys& w) {
                 w.goToPage(4);
                 w.controller.copyClicked();
                 w.controller.prevClicked();
                 w.goToPage(4);
               },
               false, true, false},
    EscapeCase{"GenerationFailed",
               [](WizardKeys& w) {
                 w.generatedProgram.clear();
                 w.goToPage(4);
               },
               false, false, true}};

std::string escapeCaseName(const ::testing::TestParamInfo<EscapeCase>& info) {
  return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, EscapeKey, ::testing::ValuesIn(kEscapeCases), escapeCaseName);

}  // namespace
