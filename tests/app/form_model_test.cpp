/*
 * Checks the form model against the layout table it is built from, then its behaviour when
 * controls change. The layout tests look at a fresh form: labels, ids, initial visibility and page
 * membership. The remaining tests use a fixture that records the id of every reported change, so
 * they can check the order of notifications and that repeating a setting reports nothing. Labels
 * carry id 0, which is how a label's change appears in that record.
 */
#include "app/form_model.h"

#include <gtest/gtest.h>

#include <set>

#include "app/control_ids.h"
#include "app/control_layout.h"

namespace {

TEST(FormModelLayout, EveryListOrFieldWithALayoutLabelHasItsOwnLabelStatic) {
  const FormModel form;
  std::set<const Control*> labels;
  for (const ControlLayout& layout : controlLayouts()) {
    const Control* label = form.labelOf(layout.id);
    if (layout.layoutLabel == nullptr) {
      EXPECT_EQ(label, nullptr) << layout.id;
      continue;
    }
    ASSERT_NE(label, nullptr) << layout.id;
    EXPECT_EQ(label->id, 0);
    EXPECT_EQ(label->kind, ControlKind::Static);
    EXPECT_EQ(label->text, layout.layoutLabel);
    // insert() reports false for a pointer already in the set, which exposes two controls sharing
    // one label.
    EXPECT_TRUE(labels.insert(label).second) << "label shared by " << layout.id;
  }
}

TEST(FormModelLayout, IdsAreUniqueAndKnown) {
  const FormModel form;
  std::set<int> ids;
  for (const Control& c : form.controls()) {
    // Labels all have id 0, so they are left out of the uniqueness check.
    if (c.id != 0) {
      EXPECT_TRUE(ids.insert(c.id).second) << c.id;
    }
  }
  // With the duplicates ruled out above, equal counts mean the form has as many identified
  // controls as the layout has rows.
  EXPECT_EQ(ids.size(), controlLayouts().size());
  EXPECT_TRUE(form.has(ctl::kNcCode));
  // 0 is no valid key even though labels carry it; has() answers false for an unknown id, while
  // control() throws.
  EXPECT_FALSE(form.has(0));
  EXPECT_FALSE(form.has(4711));
  EXPECT_THROW(form.control(4711), std::out_of_range);
}

TEST(FormModelLayout, HiddenValueFieldsStartHiddenWithTheirLabels) {
  const FormModel form;
  for (int id : {ctl::kHiddenSpeed, ctl::kHiddenFeedRate, ctl::kCompensationValue}) {
    EXPECT_FALSE(form.control(id).visible) << id;
  }
  EXPECT_FALSE(form.labelOf(ctl::kHiddenSpeed)->visible);
  EXPECT_TRUE(form.control(ctl::kThreadType).visible);
}

TEST(FormModelLayout, PageMembersFollowTheLayout) {
  // Pages 1 and 4 are compared whole, order included; page 2 is only sampled for one member and
  // one hidden field that must be absent.
  EXPECT_EQ(pageMembers(1), std::vector<int>{ctl::kThreadmillList});
  EXPECT_EQ(pageMembers(4),
            (std::vector<int>{ctl::kNcCode, ctl::kSave, ctl::kCopy, ctl::kReadBackNote}));
  const std::vector<int> page2 = pageMembers(2);
  EXPECT_NE(std::find(page2.begin(), page2.end(), ctl::kPass2Percent), page2.end());
  EXPECT_EQ(std::find(page2.begin(), page2.end(), ctl::kHiddenSpeed), page2.end());
}

class FormModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The listener captures the fixture, whose form and record live equally long; each test gets a
    // fresh pair.
    form.setChangeListener([this](const Control& c) { changes.push_back(c.id); });
  }
  FormModel form;
  std::vector<int> changes;
};

TEST_F(FormModelTest, ShowControlMovesTheLabelAlongAndSkipsWhenAlreadyThere) {
  form.showControl(ctl::kCustomDiameter, false);
  EXPECT_FALSE(form.control(ctl::kCustomDiameter).visible);
  EXPECT_FALSE(form.labelOf(ctl::kCustomDiameter)->visible);
  EXPECT_TRUE(form.labelOf(ctl::kDiameterList)->visible);
  // The control is reported first, then its label under id 0. The label of the diameter list stays
  // visible, so hiding one field does not spread to another.
  EXPECT_EQ(changes, (std::vector<int>{ctl::kCustomDiameter, 0}));

  changes.clear();
  form.showControl(ctl::kCustomDiameter, false);
  EXPECT_TRUE(changes.empty());

  // Forced: the label follows even when it had drifted apart from its control.
  form.labelOf(ctl::kCustomDiameter)->visible = true;
  form.showControl(ctl::kCustomDiameter, false, true);
  EXPECT_FALSE(form.labelOf(ctl::kCustomDiameter)->visible);
}

TEST_F(FormModelTest, ShowControlOfAStaticOrButtonTouchesOnlyItself) {
  form.showControl(ctl::kPass1Percent, false);
  EXPECT_FALSE(form.control(ctl::kPass1Percent).visible);
  EXPECT_TRUE(form.labelOf(ctl::kPass2)->visible);
  form.showControl(ctl::kPositionHeading, false);
  EXPECT_TRUE(form.labelOf(ctl::kPositionX)->visible);
}

TEST_F(FormModelTest, SetLabelTextTargetsTheLabelOfFieldsAndTheTextOfOthers) {
  form.setLabelText(ctl::kLengthDepth, "Gewindelänge");
  EXPECT_EQ(form.labelOf(ctl::kLengthDepth)->text, "Gewindelänge");
  // Only the label changes; the field's own text, which holds the user's input, stays empty.
  EXPECT_EQ(form.text(ctl::kLengthDepth), "");

  form.setLabelText(ctl::kNext, "Weiter >");
  EXPECT_EQ(form.text(ctl::kNext), "Weiter >");

  changes.clear();
  form.setLabelText(ctl::kNext, "Weiter >");
  EXPECT_TRUE(changes.empty());

  // The compensation field follows a list, not a static: it has no label.
  form.setLabelText(ctl::kCompensationValue, "x");
  // Unlike the button above, this field does not take the text itself, and the list it follows
  // stays untouched too.
  EXPECT_EQ(form.text(ctl::kCompensationValue), "");
  EXPECT_EQ(form.text(ctl::kRadiusCompensation), "");
}

TEST_F(FormModelTest, ChoiceOutsideTheListLeavesNoChoice) {
  form.addEntry(ctl::kUnit, "Metric", 10);
  form.addEntry(ctl::kUnit, "Inch", 20);
  form.setChoice(ctl::kUnit, 1);
  EXPECT_EQ(form.chosenEntryText(ctl::kUnit), "Inch");
  EXPECT_EQ(form.choiceData(ctl::kUnit), 20);

  for (int outside : {2, 99, -1, -7}) {
    // Choosing a valid entry first ensures that the -1 below comes from the outside index and not
    // from the previous round. With two entries, 2 is the first index past the end.
    form.setChoice(ctl::kUnit, 1);
    form.setChoice(ctl::kUnit, outside);
    EXPECT_EQ(form.choice(ctl::kUnit), -1) << outside;
    EXPECT_EQ(form.chosenEntryText(ctl::kUnit), "");
    // 0 stands for no choice here and cannot be mistaken for an entry, whose data are 10 and 20.
    EXPECT_EQ(form.choiceData(ctl::kUnit), 0);
  }
}

TEST_F(FormModelTest, ClearingEntriesDropsTheChoice) {
  form.addEntry(ctl::kPitch, "1.5");
  form.setChoice(ctl::kPitch, 0);
  form.clearEntries(ctl::kPitch);
  EXPECT_EQ(form.choice(ctl::kPitch), -1);
  EXPECT_TRUE(form.control(ctl::kPitch).entries.empty());
}

TEST_F(FormModelTest, ChooseEntryByTextIgnoresCaseAndFallsBackToTheFirst) {
  for (const char* entry : {"HAAS", "FANUC", "Fanuc 2"}) {
    form.addEntry(ctl::kCncType, entry);
  }
  struct Case {
    const char* text;
    int expected;
  };
  // "FANUC 2" must reach index 2 and not stop at "FANUC", which is only its beginning. An unknown
  // or empty text gives index 0.
  for (const Case& c : {Case{"fanuc", 1}, Case{"FANUC 2", 2}, Case{"haas", 0},
                        Case{"Heidenhain", 0}, Case{"", 0}}) {
    // Starting from no choice shows that an expected 0 was set by this call and not left over.
    form.setChoice(ctl::kCncType, -1);
    form.chooseEntryByText(ctl::kCncType, c.text);
    EXPECT_EQ(form.choice(ctl::kCncType), c.expected) << c.text;
  }

  form.clearEntries(ctl::kCncType);
  form.chooseEntryByText(ctl::kCncType, "FANUC");
  // The fallback needs a first entry; an empty list stays without a choice.
  EXPECT_EQ(form.choice(ctl::kCncType), -1);
}

TEST_F(FormModelTest, ChangesAreReportedOnlyWhenSomethingChanged) {
  form.setText(ctl::kProgramName, "1001");
  form.setText(ctl::kProgramName, "1001");
  form.setEnabled(ctl::kPrev, false);
  form.setEnabled(ctl::kPrev, false);
  // Four calls give two reports, because the second call of each pair sets what is already there.
  EXPECT_EQ(changes, (std::vector<int>{ctl::kProgramName, ctl::kPrev}));
}

}  // namespace
