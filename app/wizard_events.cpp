// The window's events as the controller routes them.

#include "app/control_ids.h"
#include "app/form_model.h"
#include "app/language.h"
#include "app/picture_index.h"
#include "app/settings_store.h"
#include "app/ui_services.h"
#include "app/wizard_controller.h"
#include "app/wizard_pages.h"

namespace {

bool picturesFollowFocus(int id) {
  return id == ctl::kPassType || id == ctl::kClimbConventional || id == ctl::kRadiusCompensation ||
         id == ctl::kPassCount;
}

}  // namespace

void WizardController::nextClicked() {
  if (state_.currentPage < 4) {
    navigate(kDirectionNext);
  }
}

void WizardController::enterPressed() {
  // On the NC Code page Enter stays harmless: nothing there is meant to happen
  // by a key pressed out of habit.
  if (state_.currentPage >= page::kThreadSize && state_.currentPage < page::kNcCode) {
    nextClicked();
  }
}

void WizardController::escapePressed() {
  if (programShown() && !programKept_ &&
      !ui_.askYesNo(translateText("NC Code"),
                    translateText("The NC program was neither saved nor copied. Close and lose "
                                  "it?"))) {
    return;
  }
  close();
}

void WizardController::prevClicked() {
  if (state_.currentPage > 0) {
    navigate(kDirectionPrev);
  }
}

void WizardController::startClicked() {
  if (state_.currentPage > 0) {
    navigate(kDirectionStart);
  }
}

void WizardController::threadmillDoubleClicked() {
  nextClicked();
}

void WizardController::languageRegionClicked() {
  const int region = currentRegion();
  const std::string storedLanguage = store_.getText(kLanguageSetting, "");
  runHook(hooks_.showAboutDialog);
  if (currentRegion() != region && state_.currentPage == page::kThreadmill) {
    runHook(hooks_.fillThreadmillList);
  }
  runHook(hooks_.repaintWindow);
  if (state_.restartRequested && !restartAccepted()) {
    // Everything stays as it was, the language of the next start included.
    store_.setText(kLanguageSetting, storedLanguage);
    state_.restartRequested = false;
  }
  if (state_.restartRequested) {
    restart();
  }
}

bool WizardController::restartAccepted() {
  return !programShown() ||
         ui_.askYesNo(translateText("Language / Region"),
                      translateText("The program restarts in the new language, and the NC "
                                    "program generated here will be lost. Restart now?"));
}

void WizardController::copyClicked() {
  if (!programShown()) {
    return;
  }
  if (hooks_.copyNcCode && hooks_.copyNcCode()) {
    programKept_ = true;
  }
}

void WizardController::saveClicked() {
  if (!programShown()) {
    return;
  }
  if (hooks_.saveNcCode && hooks_.saveNcCode()) {
    programKept_ = true;
  }
}

void WizardController::selectionChanged(int id) {
  switch (id) {
    case ctl::kThreadType:
      runHook(hooks_.rebuildThreadTypeLists);
      setPictureIndex(threadPicture(form_));  // a taper pipe thread has its own
      break;
    case ctl::kDiameterList:
      runHook(hooks_.rebuildPitchList);
      break;
    case ctl::kInternalExternal: {
      const int threadType = form_.choice(ctl::kThreadType);
      if (threadType <= 2) {
        runHook(hooks_.computeThread);
      } else {
        runHook(hooks_.rebuildPitchList);
      }
      setPictureIndex(threadPicture(form_));
      break;
    }
    case ctl::kClass:
    case ctl::kPitch:
    case ctl::kHand:
      runHook(hooks_.computeThread);
      break;
    case ctl::kMaterial:
      runHook(hooks_.computeCuttingData);
      break;
    case ctl::kPassCount:
      runHook(hooks_.computePassData);
      break;
    case ctl::kRadiusCompensation:
      offerOffsetNumbers();
      updatePictureIndex();
      updateCompensationNote();
      break;
    case ctl::kCncType:
      fitOutputPageToControl();
      if (state_.currentPage == page::kFormatOutput) {
        updatePictureIndex();
      }
      updateCompensationNote();
      break;
    case ctl::kPassType:
    case ctl::kClimbConventional:
      updatePictureIndex();
      break;
    default:
      break;
  }
}

void WizardController::textChanged(int id) {
  switch (id) {
    case ctl::kFitInternal:
    case ctl::kFitExternal:
    case ctl::kCustomDiameter:
      runHook(hooks_.computeThread);
      break;
    case ctl::kCuttingSpeed:
    case ctl::kFeedPerTooth:
      runHook(hooks_.computeCuttingData);
      break;
    default:
      break;
  }
}

void WizardController::focusGained(int id) {
  if (picturesFollowFocus(id)) {
    updatePictureIndex();
  }
}

void WizardController::focusLost(int id) {
  if (id == ctl::kLengthDepth || id == ctl::kDrillHole) {
    runHook(hooks_.reshowThreadLength);
  } else if (id == ctl::kHiddenSpeed || id == ctl::kHiddenFeedRate) {
    runHook(hooks_.computeCuttingData);
  } else if (picturesFollowFocus(id)) {
    updatePictureIndex();
  }
}

void WizardController::threadmillItemChanged() {
  runHook(hooks_.showThreadmillPictures);
}
