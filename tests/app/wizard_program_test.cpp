// The NC code page offers Copy and Save only for a program made from the
// inputs as they stand: never an earlier job's program, never an empty page.

#include <gtest/gtest.h>

#include "tests/app/wizard_fixture.h"

namespace {

class NcCodePage : public WizardTest {
 protected:
  void expectNoProgram() {
    EXPECT_EQ(form.text(ctl::kNcCode), "");
    EXPECT_FALSE(form.control(ctl::kCopy).enabled);
    EXPECT_FALSE(form.control(ctl::kSave).enabled);
  }

  // Copy and Save as the user presses them; gives the calls they reached.
  std::vector<std::string> pressCopyAndSave() {
    calls.clear();
    controller.copyClicked();
    controller.saveClicked();
    return calls;
  }
};

TEST_F(NcCodePage, ASuccessfulGenerationEnablesCopyAndSave) {
  startUp();
  expectNoProgram();
  goToPage(4);
  EXPECT_EQ(form.text(ctl::kNcCode), generatedProgram);
  EXPECT_TRUE(form.control(ctl::kCopy).enabled);
  EXPECT_TRUE(form.control(ctl::kSave).enabled);
  EXPECT_EQ(pressCopyAndSave(), (std::vector<std::string>{"copyNcCode", "saveNcCode"}));
}

TEST_F(NcCodePage, AFailureAfterASuccessLeavesThePageEmpty) {
  startUp();
  goToPage(4);
  controller.startClicked();
  form.chooseEntryByText(ctl::kDiameterList, "M12");
  controller.selectionChanged(ctl::kDiameterList);
  generatedProgram.clear();
  goToPage(4);
  EXPECT_EQ(programBeforeGeneration, "") << "the generation starts from an empty page";
  expectNoProgram();
  EXPECT_TRUE(pressCopyAndSave().empty());
}

TEST_F(NcCodePage, LeavingThePageWithdrawsTheProgram) {
  // Prev to change the output format and Start to change the thread: the
  // program on the page no longer belongs to the inputs either way.
  for (auto leave : {&WizardController::prevClicked, &WizardController::startClicked}) {
    SCOPED_TRACE(leave == &WizardController::prevClicked ? "Prev" : "Start");
    startUp();
    goToPage(4);
    (controller.*leave)();
    expectNoProgram();
    EXPECT_TRUE(pressCopyAndSave().empty());
    goToPage(4);
    EXPECT_EQ(form.text(ctl::kNcCode), generatedProgram) << "the next visit generates anew";
  }
}

TEST_F(NcCodePage, CopyAndSaveOnAnEmptyPageDoNothing) {
  startUp();
  generatedProgram.clear();
  goToPage(4);
  expectNoProgram();
  // Even when a view lets the click through, nothing reaches the files or the
  // clipboard.
  form.setEnabled(ctl::kCopy, true);
  form.setEnabled(ctl::kSave, true);
  EXPECT_TRUE(pressCopyAndSave().empty());
}

}  // namespace
