#pragma once
// One move of the tool centre, as a program makes the control move it or as
// the toolpath planned it: millimetres, mm/min, radians.

#include "util/point3.h"

namespace readback {

struct ToolMove {
  enum class Kind { Rapid, Linear, Arc };
  Kind kind = Kind::Linear;
  Point3 start;
  Point3 end;
  // Of an arc: its centre in the plane (z means nothing) and the signed angle
  // it turns, counter-clockwise seen from +Z positive, whole turns included.
  // The radius may change from start to end (a spiral), as a control
  // interpolates an arc whose end lies off the start's circle.
  Point3 centre;
  double sweepRadians = 0.0;
  // The speed of the tool centre in the plane for arcs, along the path for
  // lines; 0 for rapids.
  double feedMmPerMin = 0.0;
  // The program line (1 = first) that made the move; 0 for planned moves.
  int line = 0;
};

}  // namespace readback
