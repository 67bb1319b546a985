#pragma once
// Points, lengths and distances of tool moves, arcs taken as spirals between
// their start and end radius.

#include "readback/tool_move.h"

namespace readback {

// The point a fraction `t` (0 to 1) along the move.
Point3 pointAlong(const ToolMove& move, double t);

// The direction of travel in the plane at a fraction `t` along the move; zero
// for a move without plane motion.
Point3 planarDirectionAt(const ToolMove& move, double t);

// Length of the move's path in the plane, and along the path in space.
double planarLength(const ToolMove& move);
double pathLength(const ToolMove& move);

// True when the move goes nowhere in the plane (a plunge or a retract).
bool withoutPlaneMotion(const ToolMove& move);

// The distance from `p` to the nearest point of the move. For arcs the point
// of the arc at the same angle about the centre is taken, which is exact in
// the plane and off by the square of the deviation along a helix.
double distanceTo(const ToolMove& move, const Point3& p);

// A move with its radii, start angle and length worked out once, for the
// comparison that asks for thousands of its points and distances.
class MeasuredMove {
 public:
  explicit MeasuredMove(const ToolMove& move);

  const ToolMove& move() const { return move_; }
  double length() const { return length_; }
  Point3 pointAlong(double t) const;
  double distanceTo(const Point3& p) const;

 private:
  double distanceToArc(const Point3& p) const;

  ToolMove move_;
  double startRadius_ = 0.0;
  double endRadius_ = 0.0;
  double startAngle_ = 0.0;
  double length_ = 0.0;
};

}  // namespace readback
