#include "app/control_layout.h"

#include <array>

#include "app/control_ids.h"

namespace {

using K = ControlKind;

// Drop-down lists are laid out by their closed width; their height here is the
// height of the closed box.
constexpr int kListHeight = 12;

const std::array kLayouts{
    ControlLayout{ctl::kCaption, K::Static, {12, 6, 180, 12}, kAlwaysShown, nullptr, nullptr, ""},

    ControlLayout{ctl::kThreadType,
                  K::DropDownList,
                  {12, 36, 138, kListHeight},
                  0,
                  "Thread Type",
                  "Thread Type"},
    ControlLayout{ctl::kInternalExternal,
                  K::DropDownList,
                  {12, 66, 138, kListHeight},
                  0,
                  "Internal / External",
                  "Internal / External"},
    ControlLayout{ctl::kHand,
                  K::DropDownList,
                  {12, 96, 138, kListHeight},
                  0,
                  "Right Hand / Left Hand",
                  "Right Hand / Left Hand"},
    ControlLayout{ctl::kClass, K::DropDownList, {12, 126, 66, kListHeight}, 0, "Class", "Class"},
    ControlLayout{ctl::kFitInternal, K::Edit, {84, 126, 66, 12}, 0, "Fit %", "Fit %"},
    ControlLayout{ctl::kFitExternal, K::Edit, {84, 126, 66, 12}, 0, "Fit %", "Fit %"},
    ControlLayout{ctl::kDiameterList,
                  K::DropDownList,
                  {174, 36, 138, kListHeight},
                  0,
                  "Thread Diameter ( D )",
                  "Diameter ( Do )"},
    ControlLayout{ctl::kCustomDiameter,
                  K::Edit,
                  {174, 36, 138, 12},
                  0,
                  "Thread Diameter ( D )",
                  "Diameter ( Do )"},
    ControlLayout{
        ctl::kPitch, K::DropDownList, {174, 66, 138, kListHeight}, 0, "Pitch ( P )", "Pitch (P)"},
    ControlLayout{ctl::kLengthDepth,
                  K::Edit,
                  {174, 96, 138, 12},
                  0,
                  "Length / Depth",
                  "Length / Depth ( Lo )"},
    ControlLayout{
        ctl::kDrillHole, K::Edit, {174, 126, 138, 12}, 0, "Drill Hole Size", "Drill Hole Diameter"},

    // Placed over the page area at start-up.
    ControlLayout{ctl::kThreadmillList, K::ReportList, {12, 40, 462, 100}, 1},

    ControlLayout{ctl::kMaterial,
                  K::DropDownList,
                  {12, 36, 138, kListHeight},
                  2,
                  "Workpiece material",
                  "Workpiece Material"},
    ControlLayout{ctl::kCuttingSpeed,
                  K::Edit,
                  {12, 66, 138, 12},
                  2,
                  "Cutting Speed (m/min)",
                  "Cutting Speed (m/min)"},
    ControlLayout{ctl::kFeedPerTooth,
                  K::Edit,
                  {12, 96, 138, 12},
                  2,
                  "Feed per tooth (mm/tooth)",
                  "Feed per tooth (mm/tooth)"},
    ControlLayout{ctl::kHiddenSpeed,
                  K::ReadOnlyEdit,
                  {12, 126, 66, 12},
                  kNeverShown,
                  "Cutting speed (m/min)"},
    ControlLayout{ctl::kHiddenFeedRate,
                  K::ReadOnlyEdit,
                  {84, 126, 66, 12},
                  kNeverShown,
                  "Cutting speed (m/min)"},
    ControlLayout{
        ctl::kPassType, K::DropDownList, {174, 36, 138, kListHeight}, 2, "Pass type", "Pass Type"},
    ControlLayout{ctl::kClimbConventional,
                  K::DropDownList,
                  {174, 66, 138, kListHeight},
                  2,
                  "Upcut / Downcut",
                  "Climb / Conventional"},
    ControlLayout{ctl::kPassCount,
                  K::DropDownList,
                  {174, 96, 138, kListHeight},
                  2,
                  "Number of passes",
                  "Number of Passes"},
    ControlLayout{ctl::kPass1, K::Edit, {174, 126, 30, 12}, 2, "Pass 1", "Pass 1"},
    ControlLayout{ctl::kPass1Percent, K::Static, {205, 128, 8, 8}, 2, nullptr, nullptr, "%"},
    ControlLayout{ctl::kPass2, K::Edit, {222, 126, 30, 12}, 2, "Pass 2", "Pass 2"},
    ControlLayout{ctl::kPass2Percent, K::Static, {253, 128, 8, 8}, 2, nullptr, nullptr, "%"},
    ControlLayout{ctl::kPass3, K::Edit, {270, 126, 30, 12}, 2, "Pass 3", "Pass 3"},
    ControlLayout{ctl::kPass3Percent, K::Static, {301, 128, 8, 8}, 2, nullptr, nullptr, "%"},

    ControlLayout{
        ctl::kCncType, K::DropDownList, {12, 36, 138, kListHeight}, 3, "CNC Type", "CNC Type"},
    ControlLayout{ctl::kUnit,
                  K::DropDownList,
                  {12, 66, 138, kListHeight},
                  3,
                  "Metric / Inch",
                  "Metric / Inch"},
    ControlLayout{ctl::kProgramName,
                  K::Edit,
                  {12, 96, 138, 12},
                  3,
                  "Program name / number",
                  "Program Name / Number"},
    ControlLayout{
        ctl::kPositionHeading, K::Static, {12, 117, 144, 8}, 3, nullptr, "Position", "Position"},
    ControlLayout{ctl::kPositionX, K::Edit, {26, 125, 30, 12}, 3, "X =", nullptr, "", true},
    ControlLayout{ctl::kPositionY, K::Edit, {74, 126, 30, 12}, 3, "Y =", nullptr, "", true},
    ControlLayout{ctl::kPositionZ, K::Edit, {120, 126, 30, 12}, 3, "Z =", nullptr, "", true},
    ControlLayout{ctl::kToolNumber,
                  K::Edit,
                  {174, 37, 138, 12},
                  3,
                  "Tool number ( T= )",
                  "Tool Number ( T= )"},
    ControlLayout{ctl::kLengthOffset,
                  K::Edit,
                  {174, 66, 138, 12},
                  3,
                  "Tool lenght offset ( H= )",
                  "Tool Length Offset ( H= )"},
    ControlLayout{ctl::kDiameterOffset,
                  K::Edit,
                  {174, 96, 138, 12},
                  3,
                  "Tool diameter offset ( D= )",
                  "Tool Diameter Offset ( D= )"},
    ControlLayout{ctl::kRadiusCompensation,
                  K::DropDownList,
                  {174, 126, 138, kListHeight},
                  3,
                  "Use radius compensation",
                  "Use radius compensation"},
    // No label of its own: it follows a list, so nothing is shown with it.
    ControlLayout{ctl::kCompensationValue, K::Edit, {174, 126, 138, 12}, kNeverShown},

    ControlLayout{ctl::kNcCode, K::MultiLineEdit, {12, 40, 462, 100}, 4},
    ControlLayout{ctl::kSave, K::Button, {198, 150, 66, 14}, 4, nullptr, "Save", "Save"},
    ControlLayout{ctl::kCopy, K::Button, {270, 150, 66, 14}, 4, nullptr, "Copy", "Copy"},
    // Between the program and the buttons; it follows a button, so no field
    // takes it for its label.
    ControlLayout{ctl::kReadBackNote, K::Static, {12, 141, 462, 8}, 4},
    // Below the compensation list of the Format Output page, shown by the
    // controller when it applies. It follows a button, so no field takes it
    // for its label.
    ControlLayout{ctl::kCompensationNote, K::Static, {12, 141, 462, 8}, kNeverShown},

    ControlLayout{
        ctl::kStart, K::Button, {12, 150, 66, 14}, kAlwaysShown, nullptr, "Start", "Start"},
    ControlLayout{ctl::kLanguageRegion,
                  K::Button,
                  {84, 150, 78, 14},
                  kAlwaysShown,
                  nullptr,
                  "Language / Region",
                  "Language / Region"},
    ControlLayout{
        ctl::kPrev, K::Button, {342, 150, 66, 14}, kAlwaysShown, nullptr, "< Prev.", "< Prev."},
    ControlLayout{
        ctl::kNext, K::Button, {408, 150, 66, 14}, kAlwaysShown, nullptr, "Next >", "Next >"},
};

}  // namespace

std::span<const ControlLayout> controlLayouts() {
  return kLayouts;
}

DialogRect labelPlace(const ControlLayout& layout) {
  constexpr int kLabelHeight = 8;
  constexpr int kBesideWidth = 12;
  const DialogRect& field = layout.place;
  if (layout.labelBeside) {
    return {field.x - kBesideWidth - 2, field.y + 2, kBesideWidth, kLabelHeight};
  }
  return {field.x, field.y - kLabelHeight - 2, field.width, kLabelHeight};
}

std::vector<int> pageMembers(int page) {
  std::vector<int> ids;
  for (const ControlLayout& layout : kLayouts) {
    if (layout.page == page) {
      ids.push_back(layout.id);
    }
  }
  return ids;
}
