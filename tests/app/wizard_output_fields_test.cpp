// The Format Output page offers what the chosen control can do: "Yes" for radius
// compensation only where the control has it, and the offset numbers H and D enabled only
// where its program uses them, with the reason over a disabled one.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/app/wizard_fixture.h"

namespace {

class OutputFields : public WizardTest {
 protected:
  OutputFields() {
    controller.hooks().compensationRefusal = [this] {
      return controlCompensates ? std::string() : refusal;
    };
    controller.hooks().controlOffsetNumbers = [this] { return offsetNumbers; };
    controller.hooks().programDialect = [this] { return dialect; };
  }

  void chooseCompensation(int entry) {
    form.setChoice(ctl::kRadiusCompensation, entry);
    controller.selectionChanged(ctl::kRadiusCompensation);
  }
  void chooseControl(const std::string& name) {
    form.chooseEntryByText(ctl::kCncType, name);
    controller.selectionChanged(ctl::kCncType);
  }
  std::vector<std::string> compensationEntries() const {
    std::vector<std::string> texts;
    for (const ListEntry& entry : form.control(ctl::kRadiusCompensation).entries) {
      texts.push_back(entry.text);
    }
    return texts;
  }

  bool controlCompensates = true;
  const std::string refusal = "Grbl has no radius compensation (G41/G42): choose ...";
  ControlOffsetNumbers offsetNumbers;
  ProgramDialect dialect = ProgramDialect::Fanuc;
};

const std::vector<std::string> kNoOrYes{"No ( Tool Tip )", "Yes ( Tool peripheral )"};
const std::vector<std::string> kNoOnly{"No ( Tool Tip )"};

// Choosing a control without compensation takes "Yes" away and with it the choice; going
// back to one with compensation offers it again without choosing it behind the user's back.
TEST_F(OutputFields, ControlWithoutCompensationOffersOnlyNo) {
  cncTypes = {"FANUC", "Grbl"};
  startUp();
  chooseControl("FANUC");
  form.setChoice(ctl::kInternalExternal, 1);  // no class note to get in the way
  goToPage(3);
  chooseCompensation(1);
  EXPECT_EQ(compensationEntries(), kNoOrYes);

  controlCompensates = false;
  chooseControl("Grbl");
  EXPECT_EQ(compensationEntries(), kNoOnly);
  EXPECT_EQ(form.choice(ctl::kRadiusCompensation), 0);
  EXPECT_EQ(form.control(ctl::kRadiusCompensation).toolTip,
            "Grbl has no radius compensation (G41/G42).");
  EXPECT_FALSE(form.control(ctl::kCompensationNote).visible);
  controller.nextClicked();
  EXPECT_EQ(controller.state().currentPage, 4);
  EXPECT_TRUE(ui.messages().empty());

  controller.prevClicked();
  controlCompensates = true;
  chooseControl("FANUC");
  EXPECT_EQ(compensationEntries(), kNoOrYes);
  EXPECT_EQ(form.choice(ctl::kRadiusCompensation), 0);
  EXPECT_EQ(form.control(ctl::kRadiusCompensation).toolTip, "");
}

// "Yes" remembered from a control with compensation does not come back with one without.
TEST_F(OutputFields, RememberedCompensationYieldsToTheRememberedControl) {
  store.setText("m_p4_cnc_type_postproc", "Grbl");
  store.setInt("m_p4_radiuscomp_select", 1);
  cncTypes = {"FANUC", "Grbl"};
  controlCompensates = false;
  startUp();
  EXPECT_EQ(compensationEntries(), kNoOnly);
  EXPECT_EQ(form.choice(ctl::kRadiusCompensation), 0);
}

struct OffsetCase {
  const char* name;
  OffsetNumberUse length;
  OffsetNumberUse diameter;
  int compensation;
  const char* lengthTip;  // empty: the field is enabled
  const char* diameterTip;
};

class OffsetFields : public OutputFields, public ::testing::WithParamInterface<OffsetCase> {};

TEST_P(OffsetFields, AreEnabledOnlyWhereTheProgramUsesThem) {
  const OffsetCase& c = GetParam();
  offsetNumbers = {"LinuxCNC", c.length, c.diameter, ""};
  startUp();
  goToPage(3);
  chooseCompensation(c.compensation);
  for (const auto& [id, tip] : {std::pair{ctl::kLengthOffset, std::string(c.lengthTip)},
                                std::pair{ctl::kDiameterOffset, std::string(c.diameterTip)}}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(form.control(id).enabled, tip.empty());
    EXPECT_EQ(form.control(id).toolTip, tip);
    ASSERT_NE(form.labelOf(id), nullptr);
    EXPECT_EQ(form.labelOf(id)->toolTip, tip);
  }
}

constexpr auto kAlways = OffsetNumberUse::Always;
constexpr auto kWithCompensation = OffsetNumberUse::WithCompensation;
constexpr auto kNever = OffsetNumberUse::Never;
constexpr const char* kOnlyWithCompensation =
    "The offset number D is used only with radius compensation.";

INSTANTIATE_TEST_SUITE_P(
    Controls, OffsetFields,
    ::testing::Values(OffsetCase{"FanucWithoutCompensation", kAlways, kWithCompensation, 0, "",
                                 kOnlyWithCompensation},
                      OffsetCase{"FanucWithCompensation", kAlways, kWithCompensation, 1, "", ""},
                      OffsetCase{"NeitherNumber", kNever, kNever, 1,
                                 "LinuxCNC does not use the offset number H.",
                                 "LinuxCNC does not use the offset number D."},
                      OffsetCase{"DiameterWithEveryTool", kNever, kAlways, 0,
                                 "LinuxCNC does not use the offset number H.", ""}),
    [](const auto& param) { return std::string(param.param.name); });

// D follows the compensation choice at once, and the page's checks pass over a field the
// user cannot correct.
TEST_F(OutputFields, DisabledFieldIsNotCheckedAndFollowsTheCompensationChoice) {
  startUp();
  goToPage(3);
  form.setText(ctl::kDiameterOffset, "x");
  chooseCompensation(0);
  ASSERT_FALSE(form.control(ctl::kDiameterOffset).enabled);
  controller.nextClicked();
  EXPECT_EQ(controller.state().currentPage, 4);

  controller.prevClicked();
  chooseCompensation(1);
  EXPECT_TRUE(form.control(ctl::kDiameterOffset).enabled);
  controller.nextClicked();
  EXPECT_EQ(controller.state().currentPage, 3);
  ASSERT_FALSE(ui.focusRequests().empty());
  EXPECT_EQ(ui.focusRequests().back().id, ctl::kDiameterOffset);
}

// A declaration the wizard cannot read disables nothing but says what is wrong with it.
TEST_F(OutputFields, UnreadableDeclarationLeavesTheFieldsEnabledAndSaysWhy) {
  offsetNumbers.control = "Mill";
  offsetNumbers.length = kNever;
  offsetNumbers.problem = "configuration: lengthOffsetNumber \"sometimes\" is neither ...";
  startUp();
  goToPage(3);
  for (int id : {ctl::kLengthOffset, ctl::kDiameterOffset}) {
    EXPECT_TRUE(form.control(id).enabled);
    EXPECT_EQ(form.control(id).toolTip, offsetNumbers.problem);
  }
}

// The page's picture is a sample program in the chosen control's dialect, with radius
// compensation as chosen: a picture of its own for each, changed as soon as the control or
// the choice changes; while the compensation list has the focus it shows what the choice
// means for the tool instead.
TEST_F(OutputFields, PictureIsASampleInTheChosenControlsDialect) {
  cncTypes = {"A", "B"};
  startUp();
  goToPage(3);
  const int firstPicture = controller.state().pictureIndex;
  std::set<int> pictures;
  int choices = 0;
  for (const ProgramDialect each :
       {ProgramDialect::Fanuc, ProgramDialect::Okuma, ProgramDialect::Fagor,
        ProgramDialect::Sinumerik, ProgramDialect::Heidenhain, ProgramDialect::LinuxCnc,
        ProgramDialect::Grbl}) {
    dialect = each;
    controlCompensates = each != ProgramDialect::Grbl;
    chooseControl(choices++ % 2 == 0 ? "B" : "A");  // every choice is a change of control
    for (int compensation = 0; compensation < (controlCompensates ? 2 : 1); ++compensation) {
      chooseCompensation(compensation);
      const int picture = controller.state().pictureIndex;
      EXPECT_TRUE(pictures.insert(picture).second) << "shared picture " << picture;
      EXPECT_NE(picture, 14);
      EXPECT_NE(picture, 15);
      ui.setFocusedControl(ctl::kRadiusCompensation);
      controller.focusGained(ctl::kRadiusCompensation);
      EXPECT_EQ(controller.state().pictureIndex, compensation == 1 ? 15 : 14);
      ui.setFocusedControl(0);
      controller.focusLost(ctl::kRadiusCompensation);
      EXPECT_EQ(controller.state().pictureIndex, picture);
    }
  }
  EXPECT_EQ(pictures.size(), 13u);

  // Back to the first control's dialect and choice: the page's first picture again, also
  // after leaving the page and coming back.
  dialect = ProgramDialect::Fanuc;
  controlCompensates = true;
  chooseControl("A");
  chooseCompensation(form.choice(ctl::kRadiusCompensation));
  const int fanucWithout = controller.state().pictureIndex;
  controller.prevClicked();
  controller.nextClicked();
  EXPECT_EQ(controller.state().pictureIndex, fanucWithout);
  EXPECT_TRUE(pictures.contains(firstPicture));
}

}  // namespace
