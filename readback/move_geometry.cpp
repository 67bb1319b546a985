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

double distanceToSegment(const Point3& a, const Point3& b, const Point3& p) {
  const Point3 ab = b - a;
  const double lengthSquared = dot(ab, ab);
  if (lengthSquared == 0.0) {
    return distance(a, p);
  }
  const double t = std::clamp(dot(p - a, ab) / lengthSquared, 0.0, 1.0);
  return distance(a + ab * t, p);
}

double distanceToArc(const ToolMove& arc, const Point3& p) {
  double best = std::min(distance(arc.start, p), distance(arc.end, p));
  if (arc.sweepRadians == 0.0) {
    return best;
  }
  const Polar polar = polarOf(arc);
  const double angle = std::atan2(p.y - arc.centre.y, p.x - arc.centre.x);
  // Every passage of the arc through the point's angle is a candidate: a
  // helix passes it once a turn.
  double offset = std::remainder(angle - polar.startAngle, kTwoPi);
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
  const double nearestTurn = std::floor(heightShare * turnsAll);
  const double step = arc.sweepRadians > 0.0 ? kTwoPi : -kTwoPi;
  for (double k = std::max(0.0, nearestTurn - 1.0); k <= nearestTurn + 1.0; ++k) {
    const double turned = offset + step * k;
    if (std::abs(turned) > std::abs(arc.sweepRadians)) {
      break;
    }
    best = std::min(best, distance(pointAlong(arc, turned / arc.sweepRadians), p));
  }
  return best;
}

}  // namespace

Point3 pointAlong(const ToolMove& move, double t) {
  if (move.kind != ToolMove::Kind::Arc) {
    return move.start + (move.end - move.start) * t;
  }
  const Polar polar = polarOf(move);
  const double radius = polar.startRadius + (polar.endRadius - polar.startRadius) * t;
  const double angle = polar.startAngle + move.sweepRadians * t;
  return {move.centre.x + radius * std::cos(angle), move.centre.y + radius * std::sin(angle),
          move.start.z + (move.end.z - move.start.z) * t};
}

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

bool withoutPlaneMotion(const ToolMove& move) {
  return move.kind != ToolMove::Kind::Arc && move.end.x == move.start.x &&
         move.end.y == move.start.y;
}

double distanceTo(const ToolMove& move, const Point3& p) {
  return move.kind == ToolMove::Kind::Arc ? distanceToArc(move, p)
                                          : distanceToSegment(move.start, move.end, p);
}

}  // namespace readback
