/*
 * Measures tool moves: points, directions and lengths along them, and the distance from a point to
 * them. Arcs are described by start radius, end radius, start angle and signed sweep, so radius,
 * angle and height all change linearly with the fraction travelled. MeasuredMove works these
 * values out once on construction, and the free functions for points and distances build a
 * temporary one, so repeated queries on one move are better put to a kept MeasuredMove.
 */
#include "readback/move_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace readback {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

struct Polar {
  double startRadius;
  double endRadius;
  double startAngle;
};

Polar polarOf(const ToolMove& arc) {
  const double sx = arc.start.x - arc.centre.x;
  const double sy = arc.start.y - arc.centre.y;
  return {std::hypot(sx, sy), std::hypot(arc.end.x - arc.centre.x, arc.end.y - arc.centre.y),
          std::atan2(sy, sx)};
}

double distance(const Point3& a, const Point3& b) {
  return length(a - b);
}

// A segment of no length has no direction to project on, so it is treated as a point.
double distanceToSegment(const Point3& a, const Point3& b, const Point3& p) {
  const Point3 ab = b - a;
  const double lengthSquared = dot(ab, ab);
  if (lengthSquared == 0.0) {
    return distance(a, p);
  }
  const double t = std::clamp(dot(p - a, ab) / lengthSquared, 0.0, 1.0);
  return distance(a + ab * t, p);
}

}  // namespace

Point3 pointAlong(const ToolMove& move, double t) {
  return MeasuredMove(move).pointAlong(t);
}

// On an arc this is the radius turned a quarter turn towards the sweep; the slight inward or
// outward drift of a spiral is left out.
Point3 planarDirectionAt(const ToolMove& move, double t) {
  Point3 direction;
  if (move.kind != ToolMove::Kind::Arc) {
    direction = move.end - move.start;
  } else {
    const Point3 at = pointAlong(move, t);
    const Point3 radial{at.x - move.centre.x, at.y - move.centre.y, 0.0};
    direction = move.sweepRadians > 0.0 ? Point3{-radial.y, radial.x, 0.0}
                                        : Point3{radial.y, -radial.x, 0.0};
  }
  const double len = std::hypot(direction.x, direction.y);
  return len > 0.0 ? Point3{direction.x / len, direction.y / len, 0.0} : Point3{};
}

// For an arc, mean radius times sweep: radii 9 and 11 over half a turn give 10 times pi, about
// 31.4.
double planarLength(const ToolMove& move) {
  if (move.kind != ToolMove::Kind::Arc) {
    return std::hypot(move.end.x - move.start.x, move.end.y - move.start.y);
  }
  const Polar polar = polarOf(move);
  return 0.5 * (polar.startRadius + polar.endRadius) * std::abs(move.sweepRadians);
}

double pathLength(const ToolMove& move) {
  return std::hypot(planarLength(move), move.end.z - move.start.z);
}

// Arcs are excluded because a full circle also ends where it starts. The comparison is exact, so
// the smallest step in X or Y counts as motion.
bool withoutPlaneMotion(const ToolMove& move) {
  return move.kind != ToolMove::Kind::Arc && move.end.x == move.start.x &&
         move.end.y == move.start.y;
}

double distanceTo(const ToolMove& move, const Point3& p) {
  return MeasuredMove(move).distanceTo(p);
}

MeasuredMove::MeasuredMove(const ToolMove& move) : move_(move) {
  if (move.kind == ToolMove::Kind::Arc) {
    const Polar polar = polarOf(move);
    startRadius_ = polar.startRadius;
    endRadius_ = polar.endRadius;
    startAngle_ = polar.startAngle;
  }
  length_ = pathLength(move);
}

// Interpolating the radius makes the path meet both ends even when they lie at slightly different
// distances from the centre.
Point3 MeasuredMove::pointAlong(double t) const {
  if (move_.kind != ToolMove::Kind::Arc) {
    return move_.start + (move_.end - move_.start) * t;
  }
  const double radius = startRadius_ + (endRadius_ - startRadius_) * t;
  const double angle = startAngle_ + move_.sweepRadians * t;
  return {move_.centre.x + radius * std::cos(angle), move_.centre.y + radius * std::sin(angle),
          move_.start.z + (move_.end.z - move_.start.z) * t};
}

double MeasuredMove::distanceTo(const Point3& p) const {
  return move_.kind == ToolMove::Kind::Arc ? distanceToArc(p)
                                           : distanceToSegment(move_.start, move_.end, p);
}

double MeasuredMove::distanceToArc(const Point3& p) const {
  const ToolMove& arc = move_;
  // The two ends cover points whose angle the arc never passes.
  double best = std::min(distance(arc.start, p), distance(arc.end, p));
  if (arc.sweepRadians == 0.0) {
    return best;
  }
  const double angle = std::atan2(p.y - arc.centre.y, p.x - arc.centre.x);
  // Every passage of the arc through the point's angle is a candidate: a
  // helix passes it once a turn.
  double offset = std::remainder(angle - startAngle_, kTwoPi);
  // Brings the offset into the direction of travel: on a counter-clockwise arc starting at 0
  // degrees, a point at -90 degrees is reached after 270.
  if (arc.sweepRadians > 0.0 && offset < 0.0) {
    offset += kTwoPi;
  } else if (arc.sweepRadians < 0.0 && offset > 0.0) {
    offset -= kTwoPi;
  }
  // Of the passages, the one at the point's height and its neighbours: a
  // helix of many turns has one passage near any point.
  const double turnsAll = std::abs(arc.sweepRadians) / kTwoPi;
  const double rise = arc.end.z - arc.start.z;
  const double heightShare = rise != 0.0 ? std::clamp((p.z - arc.start.z) / rise, 0.0, 1.0) : 0.0;
  // With five turns rising 10 mm, a point 6 mm above the start gives 0.6 times 5, so turn 3, and
  // turns 2 to 4 are tried. A flat arc has no height to go by and starts from turn 0.
  const double nearestTurn = std::floor(heightShare * turnsAll);
  const double step = arc.sweepRadians > 0.0 ? kTwoPi : -kTwoPi;
  for (double k = std::max(0.0, nearestTurn - 1.0); k <= nearestTurn + 1.0; ++k) {
    const double turned = offset + step * k;
    // The turned angle grows with k, so once it passes the sweep no later turn can lie on the arc.
    if (std::abs(turned) > std::abs(arc.sweepRadians)) {
      break;
    }
    best = std::min(best, distance(pointAlong(turned / arc.sweepRadians), p));
  }
  return best;
}

}  // namespace readback
