#include "app/picture_index.h"

#include "app/control_ids.h"
#include "app/form_model.h"
#include "app/wizard_pages.h"

namespace {

constexpr int kExternal = 1;

// Rc, PT, NPT, NPTF and R in the thread type list: the pipe threads on a cone.
bool isTaperThreadType(int threadType) {
  return (threadType >= 3 && threadType <= 6) || threadType == 11;
}

// The pictures of pages 2 and 3 show a threadmill in a bore; around a stud they have
// their own, at these indices.
int externalVariant(int index) {
  switch (index) {
    case 0:
    case 1:
      return 16;
    case 2:
      return 17;
    case 3:
    case 4:
    case 5:
    case 6:
      return index + 15;  // 18 to 21
    case 8:
    case 9:
    case 10:
    case 11:
      return index + 14;  // 22 to 25
    case 14:
    case 15:
      return index + 12;  // 26, 27
    default:
      return index;
  }
}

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

int formatOutputPicture(const FormModel& form, int focusedId, ProgramDialect dialect) {
  const bool compensating = form.choice(ctl::kRadiusCompensation) == 1;
  if (focusedId == ctl::kRadiusCompensation) {
    return compensating ? 15 : 14;  // tool periphery, tool tip
  }
  return programPicture(dialect, compensating);
}

}  // namespace

int threadPicture(const FormModel& form) {
  const bool external = form.choice(ctl::kInternalExternal) == kExternal;
  if (isTaperThreadType(form.choice(ctl::kThreadType))) {
    return external ? picture::kExternalTaperThread : picture::kInternalTaperThread;
  }
  return external ? picture::kExternalThread : picture::kInternalThread;
}

int programPicture(ProgramDialect dialect, bool compensating) {
  // Without and with compensation; FANUC's with compensation is the page's first picture.
  switch (dialect) {
    case ProgramDialect::Fanuc:
      return compensating ? picture::kFormatOutput : 30;
    case ProgramDialect::Okuma:
      return compensating ? 32 : 31;
    case ProgramDialect::Fagor:
      return compensating ? 34 : 33;
    case ProgramDialect::Sinumerik:
      return compensating ? 36 : 35;
    case ProgramDialect::Heidenhain:
      return compensating ? 38 : 37;
    case ProgramDialect::LinuxCnc:
      return compensating ? 40 : 39;
    case ProgramDialect::Grbl:
      return 41;
  }
  return picture::kFormatOutput;
}

int pictureIndexFor(const FormModel& form, int page, int focusedId, ProgramDialect dialect) {
  switch (page) {
    case page::kThreadSize:
      return threadPicture(form);
    case page::kWorkMaterial:
    case page::kFormatOutput: {
      const int index = page == page::kWorkMaterial ? workMaterialPicture(form, focusedId)
                                                    : formatOutputPicture(form, focusedId, dialect);
      return form.choice(ctl::kInternalExternal) == kExternal ? externalVariant(index) : index;
    }
    default:
      return picture::kNone;
  }
}
