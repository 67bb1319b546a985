#pragma once
// A conical helix (a taper pipe thread) as circular arcs a control can cut.

#include <vector>

#include "util/point3.h"

struct ConeArc {
  Point3 centre;  // at the height of the arc's start
  Point3 end;
};

// Arcs from `start` to `end` about the vertical `axis`, turning `turn` (+1
// counter-clockwise seen from above) by `sweepRadians` in all, with radius
// and height changing evenly with the angle. Each arc covers a quarter turn
// (the last up to a fifth more), ends on the cone, and has the cone's radius
// halfway through, bulging away from the axis like the cone's own circle.
std::vector<ConeArc> coneArcs(const Point3& start, const Point3& end, const Point3& axis,
                              double turn, double sweepRadians);
