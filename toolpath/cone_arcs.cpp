#include "toolpath/cone_arcs.h"

#include <cmath>
#include <numbers>

#include "toolpath/planar_geometry.h"

namespace {

constexpr double kStep = std::numbers::pi / 2.0;  // a quarter turn, radians
// A remainder below this share of a step joins the last arc.
constexpr double kRemainderShare = 1.2;

}  // namespace

std::vector<ConeArc> coneArcs(const Point3& start, const Point3& end, const Point3& axis,
                              double turn, double sweepRadians) {
  const double startRadius = planarDistance(start, axis);
  const double endRadius = planarDistance(end, axis);
  const Point3 startDirection = planarUnit(start - axis);
  const auto radiusAt = [&](double a) {
    return startRadius + (endRadius - startRadius) * a / sweepRadians;
  };
  const auto pointAt = [&](double a) {
    return atHeight(axis + rotated(startDirection, turn * a) * radiusAt(a),
                    start.z + (end.z - start.z) * a / sweepRadians);
  };

  std::vector<ConeArc> arcs;
  double done = 0.0;
  Point3 from = start;
  for (bool last = false; !last;) {
    const double left = sweepRadians - done;
    last = left < kRemainderShare * kStep;
    const double step = last ? left : kStep;
    const Point3 to = last ? end : pointAt(done + step);
    // The centre lies the halfway radius from both ends: of the two such
    // points the one nearer the axis, or the axis when there are not two.
    const double radius = radiusAt(done + step / 2.0);
    const double halfChord = planarDistance(from, to) / 2.0;
    Point3 centre = axis;
    if (radius > halfChord) {
      const Point3 middle = (from + to) * 0.5;
      const Point3 across = planarUnit(Point3{-(to.y - from.y), to.x - from.x, 0.0});
      const double offset = std::sqrt(radius * radius - halfChord * halfChord);
      const Point3 one = middle + across * offset;
      const Point3 other = middle - across * offset;
      centre = planarDistance(one, axis) <= planarDistance(other, axis) ? one : other;
    }
    arcs.push_back({atHeight(centre, from.z), to});
    from = to;
    done += step;
  }
  return arcs;
}
