// The Format Output page says when the chosen class cannot change the cut:
// "No ( Tool Tip )" on an internal thread with a tolerance class.

#include <gtest/gtest.h>

#include <string>

#include "app/compensation_note.h"
#include "tests/app/wizard_fixture.h"

namespace {

class CompensationNote : public WizardTest {
 protected:
  bool noteShown() const {
    const Control& note = form.control(ctl::kCompensationNote);
    return note.visible && note.text == kCompensationNoteText;
  }
  void chooseCompensation(int entry) {
    form.setChoice(ctl::kRadiusCompensation, entry);
    controller.selectionChanged(ctl::kRadiusCompensation);
  }
};

TEST_F(CompensationNote, FollowsTheCompensationChoiceOnTheFormatOutputPage) {
  startUp();
  form.setChoice(ctl::kInternalExternal, 0);
  goToPage(3);
  chooseCompensation(1);
  EXPECT_FALSE(noteShown());
  chooseCompensation(0);
  EXPECT_TRUE(noteShown());
  chooseCompensation(1);
  EXPECT_FALSE(noteShown());
}

struct NoteCase {
  const char* name;
  int threadType;
  int side;
  bool shown;
};

class CompensationNoteCases : public CompensationNote,
                              public ::testing::WithParamInterface<NoteCase> {};

TEST_P(CompensationNoteCases, ShowOnlyOnItsPageAndOnlyForInternalToleranceClasses) {
  const NoteCase& c = GetParam();
  startUp();
  form.setChoice(ctl::kThreadType, c.threadType);
  form.setChoice(ctl::kInternalExternal, c.side);
  form.setChoice(ctl::kRadiusCompensation, 0);
  goToPage(2);
  EXPECT_FALSE(form.control(ctl::kCompensationNote).visible);
  goToPage(3);
  EXPECT_EQ(noteShown(), c.shown);
  goToPage(4);
  EXPECT_FALSE(form.control(ctl::kCompensationNote).visible);
}

INSTANTIATE_TEST_SUITE_P(Threads, CompensationNoteCases,
                         ::testing::Values(NoteCase{"MetricInternal", 0, 0, true},
                                           NoteCase{"UnifiedInternal", 2, 0, true},
                                           NoteCase{"MetricExternal", 0, 1, false},
                                           NoteCase{"PipeThread", 5, 0, false}),
                         [](const auto& note) { return std::string(note.param.name); });

}  // namespace
