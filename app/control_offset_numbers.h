#pragma once
// What the chosen control does with the offset numbers of the Format Output page, H (the
// tool's length register) and D (its radius register), so that the page leaves the
// fields the program will not use disabled and says why.

#include <string>

enum class OffsetNumberUse {
  Always,            // with every tool
  WithCompensation,  // only while the control offsets the tool's radius
  Never,             // the control takes the value from elsewhere, or has no use for it
};

struct ControlOffsetNumbers {
  std::string control;  // the control's name, as the CNC type list shows it
  OffsetNumberUse length = OffsetNumberUse::Always;
  OffsetNumberUse diameter = OffsetNumberUse::WithCompensation;
  // Why the control's declarations could not be read; the fields are then offered as
  // for a control that declares nothing.
  std::string problem;
};
