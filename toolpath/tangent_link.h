#pragma once
// The shortest way between two poses in the plane that turns one way only:
// an arc, a straight line and an arc, all of one radius (a Dubins path of the
// kind left-straight-left); where the straight piece would be short, two arcs
// that touch instead, the larger of the link's radius. Radius compensation stays on along it, and
// since it never turns against the cutting direction the tool keeps to the inside of every arc, so
// no control sees a corner or an arc it cannot offset.

#include <vector>

#include "util/point3.h"

struct LinkPiece {
  bool arc = false;
  Point3 centre;  // of an arc
  Point3 end;
};

// From `from` heading `fromDirection` to `to` heading `toDirection` (unit
// vectors in the plane), turning `turn` (+1 counter-clockwise seen from
// above, -1 clockwise) on arcs of at most `radiusMm`. Every piece lies within
// 2 * radiusMm of `from` or of `to`. Heights are those of `from`.
//
// A straight piece shorter than `shortestStraightMm` is avoided when two arcs
// can do: a control offsets a line along the direction of its written ends,
// which the rounding of a short line turns by degrees, so the offset tool
// centre would jog; an arc is offset along its radius, which rounding hardly
// turns.
std::vector<LinkPiece> turningLink(const Point3& from, const Point3& fromDirection,
                                   const Point3& to, const Point3& toDirection, double turn,
                                   double radiusMm, double shortestStraightMm = 0.0);
