/*
 * Provides the steps for shifting a path sideways by the tool radius and joining the shifted
 * pieces. offsetElement moves a line or arc to one side, crossing finds where two elements meet
 * when extended, and withEnd and withStart trim or lengthen an element to such a point. Crossing
 * points carry a height of zero; withEnd and withStart use just their X and Y and work out the
 * height from the element itself.
 */
#include "readback/offset_elements.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "readback/move_geometry.h"
#include "readback/sweep.h"

namespace readback {

double planarDistance(const Point3& a, const Point3& b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

Point3 leftNormal(const Point3& direction) {
  return {-direction.y, direction.x, 0.0};
}

// None also yields -1, so the sign means something only when a side is set.
double sideSign(CompensationSide side) {
  return side == CompensationSide::Left ? 1.0 : -1.0;
}

// A plunge or retract has a zero direction and comes back unshifted. An arc keeps its centre and
// sweep, and only its radius changes.
ToolMove offsetElement(const ToolMove& programmed, CompensationSide side, double radius) {
  ToolMove offset = programmed;
  const double s = sideSign(side) * radius;
  if (programmed.kind != ToolMove::Kind::Arc) {
    const Point3 shift = leftNormal(planarDirectionAt(programmed, 0.0)) * s;
    offset.start = programmed.start + shift;
    offset.end = programmed.end + shift;
    return offset;
  }
  // Left of a counter-clockwise arc is towards its centre.
  const double towardsCentre = programmed.sweepRadians > 0.0 ? s : -s;
  auto moved = [&](const Point3& p) {
    const Point3 radial{p.x - programmed.centre.x, p.y - programmed.centre.y, 0.0};
    const double r = std::hypot(radial.x, radial.y);
    // A counter-clockwise arc of radius 10 offset 3 to the left scales by 0.7 to radius 7, to the
    // right by 1.3 to 13. Towards the centre, the arc's radius has to exceed the offset, or the
    // scale turns negative and the points land across the centre.
    const double scale = (r - towardsCentre) / r;
    return Point3{programmed.centre.x + radial.x * scale, programmed.centre.y + radial.y * scale,
                  p.z};
  };
  offset.start = moved(programmed.start);
  offset.end = moved(programmed.end);
  return offset;
}

std::optional<Point3> crossing(const ToolMove& a, const ToolMove& b, const Point3& near) {
  std::vector<Point3> found;
  auto lineCircle = [&](const ToolMove& line, const ToolMove& arc, double radius) {
    const Point3 d = planarDirectionAt(line, 0.0);
    const Point3 f{line.start.x - arc.centre.x, line.start.y - arc.centre.y, 0.0};
    const double along = f.x * d.x + f.y * d.y;
    // Relies on `d` having unit length. For a line along X at height 3 and a circle of radius 5
    // about the origin, starting at (0,3), this is 16, so the crossings lie 4 to either side.
    const double disc = along * along - (f.x * f.x + f.y * f.y - radius * radius);
    if (disc < 0.0) {
      return;
    }
    for (double sign : {-1.0, 1.0}) {
      const double t = -along + sign * std::sqrt(disc);
      found.push_back({line.start.x + d.x * t, line.start.y + d.y * t, 0.0});
    }
  };
  const bool aArc = a.kind == ToolMove::Kind::Arc;
  const bool bArc = b.kind == ToolMove::Kind::Arc;
  // The elements are taken as `a` running into `b`, so on spirals the radius at the shared corner
  // counts: the end of `a` and the start of `b`.
  const double aRadius = planarDistance(a.end, a.centre);
  const double bRadius = planarDistance(b.start, b.centre);
  if (!aArc && !bArc) {
    const Point3 da = planarDirectionAt(a, 0.0);
    const Point3 db = planarDirectionAt(b, 0.0);
    const double det = da.x * db.y - da.y * db.x;
    // The determinant is the sine of the angle between the lines; near zero they are parallel and
    // no crossing is returned.
    if (std::abs(det) > 1e-12) {
      const double t = ((b.start.x - a.start.x) * db.y - (b.start.y - a.start.y) * db.x) / det;
      found.push_back({a.start.x + da.x * t, a.start.y + da.y * t, 0.0});
    }
  } else if (!aArc) {
    lineCircle(a, b, bRadius);
  } else if (!bArc) {
    lineCircle(b, a, aRadius);
  } else {
    const double d = planarDistance(a.centre, b.centre);
    // Circles too far apart, one inside the other or sharing a centre yield nothing. With both
    // radii 5 and centres 6 apart, `along` is 3 and `h` is 4.
    if (d > 0.0 && d <= aRadius + bRadius && d >= std::abs(aRadius - bRadius)) {
      const double along = (aRadius * aRadius - bRadius * bRadius + d * d) / (2.0 * d);
      const double h = std::sqrt(std::max(0.0, aRadius * aRadius - along * along));
      const Point3 u{(b.centre.x - a.centre.x) / d, (b.centre.y - a.centre.y) / d, 0.0};
      const Point3 mid{a.centre.x + u.x * along, a.centre.y + u.y * along, 0.0};
      found.push_back({mid.x - u.y * h, mid.y + u.x * h, 0.0});
      found.push_back({mid.x + u.y * h, mid.y - u.x * h, 0.0});
    }
  }
  std::optional<Point3> best;
  for (const Point3& p : found) {
    if (!best || planarDistance(p, near) < planarDistance(*best, near)) {
      best = p;
    }
  }
  return best;
}

ToolMove withEnd(ToolMove m, const Point3& at) {
  if (m.kind == ToolMove::Kind::Arc) {
    const double turn = m.sweepRadians > 0.0 ? 1.0 : -1.0;
    // Measured from the new end on to the old one. On a 90 degree arc, a point 10 degrees short
    // loses 10 and keeps 80; a point 10 degrees beyond measures 350, which is read as lengthening
    // to 100.
    const double lost = sweepBetween(m.centre, {at.x, at.y, 0.0}, m.end, turn, 0);
    const double kept = std::abs(lost) > std::numbers::pi
                            ? m.sweepRadians + (turn * 2.0 * std::numbers::pi - lost)
                            : m.sweepRadians - lost;
    // Must come before the sweep is overwritten, since the height is scaled by the ratio of new to
    // old sweep.
    m.end = {at.x, at.y, m.start.z + (m.end.z - m.start.z) * kept / m.sweepRadians};
    m.sweepRadians = kept;
    return m;
  }
  // The ratio exceeds 1 when the line is lengthened, so its slope continues: 12 mm along a 10 mm
  // line gives 1.2 times the rise. A line without plane motion keeps its full height.
  const double full = planarDistance(m.start, m.end);
  const double t = full > 0.0 ? planarDistance(m.start, at) / full : 1.0;
  m.end = {at.x, at.y, m.start.z + (m.end.z - m.start.z) * t};
  return m;
}

// Mirrors withEnd: the loss is measured from the old start to the new one, and more than half a
// turn means the new start lies before the old.
ToolMove withStart(ToolMove m, const Point3& at) {
  if (m.kind == ToolMove::Kind::Arc) {
    const double turn = m.sweepRadians > 0.0 ? 1.0 : -1.0;
    const double lost = sweepBetween(m.centre, m.start, {at.x, at.y, 0.0}, turn, 0);
    const double kept = std::abs(lost) > std::numbers::pi
                            ? m.sweepRadians + (turn * 2.0 * std::numbers::pi - lost)
                            : m.sweepRadians - lost;
    // Height is reckoned back from the end, which stays fixed: keeping half the sweep of a 10 mm
    // rise starts the arc 5 mm below its end.
    m.start = {at.x, at.y, m.end.z - (m.end.z - m.start.z) * kept / m.sweepRadians};
    m.sweepRadians = kept;
    return m;
  }
  const double full = planarDistance(m.start, m.end);
  const double t = full > 0.0 ? planarDistance(at, m.end) / full : 1.0;
  m.start = {at.x, at.y, m.end.z - (m.end.z - m.start.z) * t};
  return m;
}

}  // namespace readback
