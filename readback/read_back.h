#pragma once
// Reads a posted program back as its control would run it and compares the
// tool centre's path with the toolpath the program was posted from.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "readback/program_problem.h"
#include "readback/tool_move.h"
#include "util/units.h"

namespace readback {

// Above this the program does not follow its toolpath: more than the
// rounding of its coordinates can explain (an inch program rounds to a
// ten-thousandth of an inch, 0.0025 mm).
inline constexpr double kDeviationLimitMm = 0.005;
inline constexpr double kInchDeviationLimitMm = 0.0003 * kMillimetresPerInch;

struct ReadBackControl {
  double toolRadiusMm = 0.0;  // what the control offsets under G41/G42, RL/RR
  // The control's F on a helix is the speed along it (X, Y and Z together),
  // not in the plane.
  bool compositeArcFeed = false;
};

struct ReadBackReport {
  bool read = false;       // false: the program could not be read
  ProgramProblem problem;  // why not, naming the line
  double maxDeviationMm = 0.0;
  double limitMm = kDeviationLimitMm;  // for the program's unit
  int deviationLine = 0;               // the program line of the largest deviation
  // The first line whose feed differs from the planned one, its F read back
  // and the planned feed (mm/min, 0 for a rapid).
  int feedLine = 0;
  double feedReadMmPerMin = 0.0;
  double feedPlannedMmPerMin = 0.0;

  bool withinLimit() const { return read && maxDeviationMm <= limitMm && feedLine == 0; }
};

// The tool centre's moves the program makes the control run; throws
// ProgramError for what cannot be read.
struct ToolCentrePath {
  std::vector<ToolMove> moves;
  bool inch = false;
};
ToolCentrePath readToolCentrePath(std::string_view program, const ReadBackControl& control);

ReadBackReport readBack(std::string_view program, const ReadBackControl& control,
                        const std::vector<ToolMove>& planned);

}  // namespace readback
