#include "app/wizard_controller.h"

#include <array>

#include "app/compensation_note.h"
#include "app/control_ids.h"
#include "app/control_layout.h"
#include "app/field_reading.h"
#include "app/form_model.h"
#include "app/language.h"
#include "app/page_checks.h"
#include "app/picture_index.h"
#include "app/ui_services.h"
#include "app/value_text.h"
#include "app/wizard_pages.h"
#include "util/units.h"

namespace {

constexpr double kEqualTolerance = 0.00001;

constexpr std::array<const char*, kPageCount> kPageCaptions{
    "Specify Thread Size", "Select Threadmill", "Work Material", "Format Output", "NC Code"};

}  // namespace

WizardController::WizardController(FormModel& form, UiServices& ui, SettingsStore& store,
                                   WizardHooks hooks)
    : form_(form), ui_(ui), store_(store), hooks_(std::move(hooks)) {
  for (int page = 0; page < kPageCount; ++page) {
    pageControls_.push_back(pageMembers(page));
  }
}

const std::vector<int>& WizardController::pageControls(int page) const {
  return pageControls_.at(static_cast<std::size_t>(page));
}

void WizardController::navigate(int direction) {
  const int from = state_.currentPage;
  int to = from;
  if (direction > 0 && from < page::kLast) {
    to = from + 1;
  } else if (direction < 0 && from > 0) {
    to = from - 1;
  }
  if (to < 0 || direction == kDirectionStart) {
    to = 0;
  }
  const bool pageChanges = to != from;

  if (!mayLeavePage(from, direction)) {
    return;
  }
  if (from == 1 && !leaveThreadmillPage(to)) {
    return;
  }
  if (pageChanges) {
    if (from == page::kLast) {
      // The program belongs to the inputs it was made from; once the user
      // goes back to change them it must not be copied or saved any more.
      clearProgram();
    }
    if (from >= 0) {
      showPage(from, false);
    }
    showPage(to, true);
  }
  enterPage(to);
  state_.currentPage = to;

  if (to == page::kWorkMaterial) {
    runHook(hooks_.computeCuttingData);
  }
  if (to == page::kThreadSize) {
    runHook(hooks_.computeThread);
    const bool customDiameter = form_.choice(ctl::kThreadType) == 1;
    form_.showControl(ctl::kCustomDiameter, customDiameter);
    form_.showControl(ctl::kDiameterList, !customDiameter);
  }
  form_.setEnabled(ctl::kPrev, to != page::kThreadSize);
  form_.setEnabled(ctl::kStart, to != page::kThreadSize);
  form_.setEnabled(ctl::kNext, to != page::kLast);
  form_.setEnabled(ctl::kCopy, programShown());
  form_.setEnabled(ctl::kSave, programShown());
  if (pageChanges) {
    form_.setText(ctl::kCaption, translateText(kPageCaptions[static_cast<std::size_t>(to)]));
    if (to == page::kThreadmill) {
      runHook(hooks_.fillThreadmillList);
    }
  }
  if (to == page::kWorkMaterial) {
    updatePictureIndex();
    runHook(hooks_.repaintPicture);
  }
  updateCompensationNote();
}

bool WizardController::mayLeavePage(int from, int direction) {
  switch (from) {
    case page::kThreadSize:
      return pageZeroInputValid();
    // Going back never loses anything, so only "Next >" checks these pages.
    case page::kWorkMaterial:
      return direction <= 0 || accepted(checkMaterialPageNumbers(form_));
    case page::kFormatOutput:
      return direction <= 0 || (accepted(checkOutputPageNumbers(form_)) && programNameAccepted() &&
                                compensationAccepted());
    default:
      return true;
  }
}

bool WizardController::accepted(const std::optional<InputProblem>& problem) {
  if (!problem) {
    return true;
  }
  ui_.showError(translateText("Error"), problem->message);
  if (problem->focusId != 0) {
    ui_.focusControl(problem->focusId, true);
  }
  return false;
}

bool WizardController::programNameAccepted() {
  if (!hooks_.checkProgramName) {
    return true;
  }
  const std::string refusal = hooks_.checkProgramName();
  if (refusal.empty()) {
    return true;
  }
  return accepted(InputProblem{refusal, ctl::kProgramName});
}

std::string WizardController::compensationRefusal() const {
  return form_.choice(ctl::kRadiusCompensation) == 1 ? controlCompensationRefusal() : std::string();
}

bool WizardController::compensationAccepted() {
  const std::string refusal = compensationRefusal();
  return refusal.empty() || accepted(InputProblem{refusal, ctl::kRadiusCompensation});
}

bool WizardController::pageZeroInputValid() {
  if (!accepted(checkThreadPageNumbers(form_))) {
    return false;
  }
  if (fieldValue(form_, ctl::kLengthDepth, false, false) <= 0) {
    showError("Thread length / depth ( L ) must be > 0", ctl::kLengthDepth);
    return false;
  }
  const double drillHole = fieldValue(form_, ctl::kDrillHole, false, true);
  if (drillHole <= 0) {
    showError("Drill hole size must be > 0", ctl::kDrillHole);
    return false;
  }
  // Pipe threads have no such limit; a position outside the list counts as metric.
  const int threadType = form_.choice(ctl::kThreadType);
  if (threadType > 2 || !hooks_.threadDiameterMm) {
    return true;
  }
  const double diameter = hooks_.threadDiameterMm();
  const int side = form_.choice(ctl::kInternalExternal);
  if (side == 0 && drillHole > diameter + kEqualTolerance) {
    showError("Hole diameter must be smaller than thread diameter", 0);
    return false;
  }
  if (side == 1 && drillHole < diameter - kEqualTolerance) {
    showError("Stock diameter must be greater than thread diameter", 0);
    return false;
  }
  return true;
}

bool WizardController::leaveThreadmillPage(int target) {
  const Control& list = form_.control(ctl::kThreadmillList);
  if (list.entries.empty() && target > 1) {
    // The list area already says why it is empty; "Next >" says it once more
    // rather than doing nothing.
    if (!list.text.empty()) {
      ui_.showError(translateText("Error"), list.text);
    }
    return false;
  }
  if (list.choice < 0) {
    form_.setChoice(ctl::kThreadmillList, 0);
  }
  if (list.choice >= 0) {
    state_.selectedThreadmill = static_cast<int>(form_.choiceData(ctl::kThreadmillList));
  }
  runHook(hooks_.refreshBanner);
  return true;
}

void WizardController::enterPage(int page) {
  switch (page) {
    case page::kThreadSize:
      setPictureIndex(threadPicture(form_));
      runHook(hooks_.repaintPicture);
      runHook(hooks_.computeThread);
      break;
    case page::kThreadmill:
      setPictureIndex(picture::kNone);
      break;
    case page::kWorkMaterial:
      runHook(hooks_.rebuildMaterialList);
      runHook(hooks_.computeCuttingData);
      updatePictureIndex();
      setPictureIndex(picture::kFormatOutput);
      break;
    case page::kFormatOutput:
      // A configuration may have changed on disk since the control was chosen.
      fitOutputPageToControl();
      writeCompensationValue();
      setPictureIndex(picture::kNone);
      setPictureIndex(outputProgramPicture());
      break;
    case page::kNcCode:
      setPictureIndex(picture::kNone);
      // A failed generation leaves the page empty rather than showing the
      // program of an earlier job.
      clearProgram();
      ui_.setWaitCursor(true);
      runHook(hooks_.generate);
      ui_.setWaitCursor(false);
      break;
    default:
      break;
  }
}

void WizardController::updateCompensationNote() {
  std::string note;
  if (state_.currentPage == page::kFormatOutput) {
    // Without compensation the tool centre of an internal metric or Unified
    // thread follows the nominal diameter; the class only reaches the comment.
    constexpr int kLastToleranceType = 2;
    if (form_.choice(ctl::kRadiusCompensation) == 0 && form_.choice(ctl::kInternalExternal) == 0 &&
        form_.choice(ctl::kThreadType) <= kLastToleranceType) {
      note = translateText(kCompensationNoteText);
    } else {
      note = compensationRefusal();
    }
  }
  form_.setText(ctl::kCompensationNote, note);
  form_.showControl(ctl::kCompensationNote, !note.empty());
}

void WizardController::clearProgram() {
  programKept_ = false;
  form_.setText(ctl::kNcCode, std::string());
  form_.setText(ctl::kReadBackNote, std::string());
  form_.setEnabled(ctl::kCopy, false);
  form_.setEnabled(ctl::kSave, false);
}

bool WizardController::programShown() const {
  return state_.currentPage == page::kLast && !form_.text(ctl::kNcCode).empty();
}

void WizardController::writeCompensationValue() {
  if (!hooks_.computeRprg || !hooks_.selectedToolIsMetric) {
    return;
  }
  const double rprg = hooks_.computeRprg();
  const std::string text = hooks_.selectedToolIsMetric()
                               ? formatNumber(rprg, false, 3) + " mm"
                               : formatNumber(rprg / kMillimetresPerInch, false, 4) + " in";
  form_.setText(ctl::kCompensationValue, text);
}

void WizardController::showPage(int page, bool show) {
  for (int id : pageControls(page)) {
    form_.showControl(id, show);
  }
}

void WizardController::setPictureIndex(int index) {
  if (state_.pictureIndex != index) {
    state_.pictureIndex = index;
    runHook(hooks_.repaintPicture);
  }
}

void WizardController::updatePictureIndex() {
  setPictureIndex(pictureIndexFor(form_, state_.currentPage, ui_.focusedControl(), dialect_));
}

void WizardController::showError(const char* key, int focusId) {
  ui_.showError(translateText("Error"), translateText(key));
  if (focusId != 0) {
    ui_.focusControl(focusId, true);
  }
}
