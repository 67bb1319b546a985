#pragma once
// The checks a page's number fields pass before "Next >" leaves the page:
// each field holds one number in a unit the field knows, inside the range the
// job can use. A refused field is named with the label the user sees.

#include <optional>
#include <string>

class FormModel;

// The highest spindle speed a machine can be asked for; a cutting speed that
// needs more is a typing error, not a job.
inline constexpr double kMaxSpindleSpeedRpm = 100000;

struct InputProblem {
  std::string message;  // translated, ready to show
  int focusId = 0;      // the field to put the focus into, 0 for none
};

// Page "Specify Thread Size": length, drill hole or stock, the custom
// diameter and the fit of the chosen side, where shown. Values at or below 0
// are left to the page's own tests.
std::optional<InputProblem> checkThreadPageNumbers(const FormModel& form);
// Page "Work Material": cutting speed and feed above 0, the spindle speed they
// give, and the shown pass percentages rising and at most 100.
std::optional<InputProblem> checkMaterialPageNumbers(const FormModel& form);
// Page "Format Output": the position and the tool, length and diameter numbers.
std::optional<InputProblem> checkOutputPageNumbers(const FormModel& form);
