#include "toolpath/contour_offset.h"

#include <algorithm>
#include <cmath>

#include "toolpath/planar_geometry.h"

namespace {

// Normals closer than this count as one: the contour points then coincide
// within a nanometre for any tool.
constexpr double kSameNormal = 1e-9;

bool isArc(const CentreMove& move) {
  return move.kind != CentreMove::Kind::Line;
}

// Of the points where the circles about `a` and `b` cross, the one nearer `near`;
// `near` itself when they do not cross.
Point3 nearerCrossing(const Point3& a, double ra, const Point3& b, double rb, const Point3& near) {
  const double d = planarDistance(a, b);
  if (!(d > 0.0) || d > ra + rb || d < std::abs(ra - rb)) {
    return near;
  }
  const double along = (d * d + ra * ra - rb * rb) / (2.0 * d);
  const double across = std::sqrt(std::max(0.0, ra * ra - along * along));
  const Point3 u = planarUnit(b - a);
  const Point3 v = leftOf(u);
  const Point3 base = a + u * along;
  const Point3 first = base + v * across;
  const Point3 second = base - v * across;
  const Point3 chosen =
      planarDistance(first, near) <= planarDistance(second, near) ? first : second;
  return atHeight(chosen, near.z);
}

}  // namespace

Point3 startDirection(const CentreMove& move, const Point3& start) {
  return isArc(move) ? travelTangent(move.centre, start, {}, move.turn)
                     : planarUnit(move.end - start);
}

Point3 endDirection(const CentreMove& move, const Point3& start) {
  return isArc(move) ? travelTangent(move.centre, move.end, {}, move.turn)
                     : planarUnit(move.end - start);
}

ContourOffset::ContourOffset(double toolRadiusMm, CompensationSide side)
    : radius_(toolRadiusMm), side_(side == CompensationSide::Left ? 1.0 : -1.0) {}

Point3 ContourOffset::towardTool(const Point3& direction) const {
  return leftOf(direction) * side_;
}

Point3 ContourOffset::contourPoint(const Point3& point, const Point3& direction) const {
  return point - towardTool(direction) * radius_;
}

Point3 ContourOffset::joint(const CentreMove& before, const CentreMove& after, const Point3& at,
                            const Point3& directionBefore, const Point3& directionAfter) const {
  const Point3 onBefore = contourPoint(at, directionBefore);
  const Point3 onAfter = contourPoint(at, directionAfter);
  if (planarDistance(onBefore, onAfter) <= kSameNormal * radius_ || !isArc(before) ||
      !isArc(after)) {
    return onBefore;
  }
  const Point3 midway = (onBefore + onAfter) * 0.5;
  return nearerCrossing(before.centre, planarDistance(onBefore, before.centre), after.centre,
                        planarDistance(onAfter, after.centre), midway);
}

std::vector<Point3> ContourOffset::contourEnds(const Point3& start,
                                               const std::vector<CentreMove>& moves) const {
  std::vector<Point3> ends;
  ends.reserve(moves.size());
  Point3 from = start;
  for (std::size_t i = 0; i < moves.size(); ++i) {
    const CentreMove& move = moves[i];
    const Point3 arriving = endDirection(move, from);
    if (i + 1 < moves.size()) {
      const CentreMove& next = moves[i + 1];
      ends.push_back(joint(move, next, move.end, arriving, startDirection(next, move.end)));
    } else {
      ends.push_back(contourPoint(move.end, arriving));
    }
    from = move.end;
  }
  return ends;
}
