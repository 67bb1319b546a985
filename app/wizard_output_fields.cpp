// The Format Output page fitted to the chosen control: what the control cannot do is not
// offered, and a field its program does not use is disabled with the reason as its tip.

#include "app/control_ids.h"
#include "app/control_offset_numbers.h"
#include "app/form_model.h"
#include "app/language.h"
#include "app/picture_index.h"
#include "app/placeholder_text.h"
#include "app/wizard_controller.h"

namespace {

constexpr int kWithCompensation = 1;  // position of "Yes" in the compensation list

// Why the program will not use the offset number; empty when it will.
std::string unusedReason(OffsetNumberUse use, bool compensating, const std::string& control,
                         const char* letter) {
  if (use == OffsetNumberUse::Never) {
    return translatedMessage("%1 does not use the offset number %2.", {control, letter});
  }
  if (use == OffsetNumberUse::WithCompensation && !compensating) {
    return translatedMessage("The offset number %1 is used only with radius compensation.",
                             {letter});
  }
  return {};
}

}  // namespace

std::string WizardController::controlCompensationRefusal() const {
  return hooks_.compensationRefusal ? hooks_.compensationRefusal() : std::string();
}

void WizardController::fitOutputPageToControl() {
  dialect_ = hooks_.programDialect ? hooks_.programDialect() : ProgramDialect::Fanuc;
  offerCompensation();
  offerOffsetNumbers();
}

int WizardController::outputProgramPicture() const {
  return programPicture(dialect_, form_.choice(ctl::kRadiusCompensation) == kWithCompensation);
}

void WizardController::offerCompensation() {
  const int id = ctl::kRadiusCompensation;
  const bool compensates = controlCompensationRefusal().empty();
  const std::size_t offered = compensates ? 2 : 1;
  if (form_.control(id).entries.size() != offered) {
    const int chosen = form_.choice(id);
    form_.clearEntries(id);
    form_.addEntry(id, translateText("No ( Tool Tip )"));
    if (compensates) {
      form_.addEntry(id, translateText("Yes ( Tool peripheral )"));
    }
    form_.setChoice(id, compensates && chosen == kWithCompensation ? kWithCompensation : 0);
  }
  std::string reason;
  if (!compensates) {
    reason = translatedMessage("%1 has no radius compensation (G41/G42).",
                               {form_.chosenEntryText(ctl::kCncType)});
  }
  form_.setToolTip(id, reason);
}

void WizardController::offerOffsetNumbers() {
  const ControlOffsetNumbers numbers =
      hooks_.controlOffsetNumbers ? hooks_.controlOffsetNumbers() : ControlOffsetNumbers{};
  const bool compensating = form_.choice(ctl::kRadiusCompensation) == kWithCompensation;
  const auto offer = [&](int id, OffsetNumberUse use, const char* letter) {
    // A declaration that cannot be read disables nothing, but says what is wrong with it.
    const std::string reason = unusedReason(use, compensating, numbers.control, letter);
    form_.setEnabled(id, reason.empty() || !numbers.problem.empty());
    form_.setToolTip(id, numbers.problem.empty() ? reason : numbers.problem);
  };
  offer(ctl::kLengthOffset, numbers.length, "H");
  offer(ctl::kDiameterOffset, numbers.diameter, "D");
}
