#pragma once
// One move of a tool path as the tests read it, whether recorded from the toolpath's
// records or reported by LinuxCNC's interpreter as the tool centre's motion. Millimetres
// and radians.

#include <cstdint>
#include <optional>

#include "util/point3.h"

enum class MoveKind { Rapid, Linear, Arc };

struct PathMove {
  MoveKind kind = MoveKind::Rapid;
  std::optional<Point3> start;  // none for the first move of a toolpath
  Point3 end;
  Point3 centre;  // of an arc; its height means nothing
  // Of an arc: +1 counter-clockwise seen from +Z, -1 clockwise, and the angle turned,
  // whole turns included (above 0).
  double turn = 0.0;
  double sweep = 0.0;
  double feed = 0.0;
  std::int32_t flags = 0;
};
