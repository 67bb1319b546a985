#include "app/picture_index.h"

#include "app/control_ids.h"
#include "app/form_model.h"
#include "app/wizard_pages.h"

namespace {

int workMaterialPicture(const FormModel& form, int focusedId) {
  if (focusedId == ctl::kPassType) {
    return form.choice(ctl::kPassType) == 1 ? 2 : 1;  // stairs, continuous
  }
  if (focusedId == ctl::kPassCount) {
    switch (form.choice(ctl::kPassCount)) {
      case 1:
        return 9;
      case 2:
        return 10;
      case 3:
        return 11;
      default:
        return 8;
    }
  }
  const bool leftHand = form.choice(ctl::kHand) == 1;
  if (form.choice(ctl::kClimbConventional) == 1) {
    return leftHand ? 5 : 6;
  }
  return leftHand ? 3 : 4;
}

int formatOutputPicture(const FormModel& form, int focusedId) {
  if (focusedId == ctl::kRadiusCompensation) {
    return form.choice(ctl::kRadiusCompensation) == 1 ? 15 : 14;  // tool periphery, tool tip
  }
  return picture::kFormatOutput;
}

}  // namespace

int threadPicture(const FormModel& form) {
  return form.choice(ctl::kInternalExternal) == 1 ? picture::kExternalThread
                                                  : picture::kInternalThread;
}

int pictureIndexFor(const FormModel& form, int page, int focusedId) {
  switch (page) {
    case page::kThreadSize:
      return threadPicture(form);
    case page::kWorkMaterial:
      return workMaterialPicture(form, focusedId);
    case page::kFormatOutput:
      return formatOutputPicture(form, focusedId);
    default:
      return picture::kNone;
  }
}
