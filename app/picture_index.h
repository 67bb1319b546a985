#pragma once
// Which illustration the picture area shows for the page and the focused list.

#include "app/program_dialect.h"

class FormModel;

// The pictures the page rules name; the others follow from the lists' choices.
namespace picture {
inline constexpr int kNone = -1;
inline constexpr int kFormatOutput = 7;  // a FANUC program with radius compensation
inline constexpr int kInternalThread = 12;
inline constexpr int kExternalThread = 13;
inline constexpr int kInternalTaperThread = 28;
inline constexpr int kExternalTaperThread = 29;
}  // namespace picture

// The thread picture of the first page: internal or external, parallel or taper.
int threadPicture(const FormModel& form);

// The Format Output page's sample program in the control's dialect, with radius
// compensation or without; a control without compensation has only the one.
int programPicture(ProgramDialect dialect, bool compensating);

// -1 for none; page is the current wizard page, focusedId the control with
// the keyboard focus (0 for none), dialect that of the chosen control.
int pictureIndexFor(const FormModel& form, int page, int focusedId, ProgramDialect dialect);
