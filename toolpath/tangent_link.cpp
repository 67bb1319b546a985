#include "toolpath/tangent_link.h"

#include <cmath>
#include <numbers>

#include "toolpath/planar_geometry.h"

namespace {

// Pieces shorter than this are left out: the post rounds to 0.0001 mm at best.
constexpr double kNegligibleMm = 1e-6;
constexpr double kNegligibleSweep = 1e-9;

// Left of `direction` for a counter-clockwise turn, right for a clockwise one.
Point3 towardTurnCentre(const Point3& direction, double turn) {
  return leftOf(direction) * turn;
}

void addArc(std::vector<LinkPiece>& pieces, const Point3& centre, const Point3& start,
            const Point3& end, double turn) {
  const double sweep = turnedRadians(centre, start, end, turn);
  // An arc back to its own start would read as a full circle or as nothing.
  if (sweep < kNegligibleSweep || sweep > 2.0 * std::numbers::pi - kNegligibleSweep ||
      planarDistance(start, end) < kNegligibleMm) {
    return;
  }
  pieces.push_back({true, centre, end});
}

// The radius of the arc about `centre` side of `pose` that touches the circle
// of `radius` about `centre` from inside or outside: circles turning the same
// way meet tangentially when the distance of their centres is the difference
// of their radii.
double touchingRadius(const Point3& centre, double radius, const Point3& at, const Point3& normal) {
  const Point3 e{at.x - centre.x, at.y - centre.y, 0.0};
  const double denominator = 2.0 * (e.x * normal.x + e.y * normal.y + radius);
  if (std::abs(denominator) < kNegligibleMm) {
    return -1.0;
  }
  return (radius * radius - (e.x * e.x + e.y * e.y)) / denominator;
}

// Two arcs turning `turn` that touch: from `from` about `firstCentre`, then
// about `lastCentre` to `to`; empty when the circles do not touch.
std::vector<LinkPiece> touchingArcs(const Point3& from, const Point3& firstCentre,
                                    double firstRadius, const Point3& to, const Point3& lastCentre,
                                    double lastRadius, double turn) {
  const Point3 across = lastCentre - firstCentre;
  const double apart = std::hypot(across.x, across.y);
  if (apart < kNegligibleMm || std::abs(apart - std::abs(firstRadius - lastRadius)) > 1e-7) {
    return {};
  }
  const Point3 towardsLast = planarUnit(across);
  // On the larger circle, where the line of centres leaves it.
  const Point3 touch = firstRadius >= lastRadius ? firstCentre + towardsLast * firstRadius
                                                 : lastCentre + towardsLast * -lastRadius;
  std::vector<LinkPiece> pieces;
  addArc(pieces, firstCentre, from, atHeight(touch, from.z), turn);
  addArc(pieces, lastCentre, atHeight(touch, from.z), to, turn);
  return pieces;
}

// Two touching arcs instead of arc, short straight piece and arc: the first
// of the link's radius or smaller, the other what touches it, both within the
// link's radius; the first such pair from the largest first radius down.
std::vector<LinkPiece> twoArcLink(const Point3& from, const Point3& fromNormal, const Point3& to,
                                  const Point3& toNormal, double turn, double radiusMm) {
  // Much smaller arcs would turn the tool centre sharply for nothing.
  const double smallest = 0.05 * radiusMm;
  constexpr int kTries = 40;
  for (int k = 0; k < kTries; ++k) {
    const double firstRadius = radiusMm - (radiusMm - smallest) * k / kTries;
    const Point3 firstCentre = atHeight(from + fromNormal * firstRadius, from.z);
    const double lastRadius = touchingRadius(firstCentre, firstRadius, to, toNormal);
    if (lastRadius >= smallest && lastRadius <= radiusMm) {
      std::vector<LinkPiece> arcs =
          touchingArcs(from, firstCentre, firstRadius, to,
                       atHeight(to + toNormal * lastRadius, from.z), lastRadius, turn);
      if (!arcs.empty()) {
        return arcs;
      }
    }
  }
  return {};
}

}  // namespace

std::vector<LinkPiece> turningLink(const Point3& from, const Point3& fromDirection,
                                   const Point3& to, const Point3& toDirection, double turn,
                                   double radiusMm, double shortestStraightMm) {
  const double z = from.z;
  const Point3 firstCentre = atHeight(from + towardTurnCentre(fromDirection, turn) * radiusMm, z);
  const Point3 lastCentre = atHeight(to + towardTurnCentre(toDirection, turn) * radiusMm, z);
  const Point3 end = atHeight(to, z);
  std::vector<LinkPiece> pieces;
  const Point3 across = lastCentre - firstCentre;
  if (std::hypot(across.x, across.y) < kNegligibleMm) {
    // Both poses lie on one circle of the link's radius.
    addArc(pieces, firstCentre, from, end, turn);
    return pieces;
  }
  if (std::hypot(across.x, across.y) < shortestStraightMm) {
    std::vector<LinkPiece> arcs = twoArcLink(from, towardTurnCentre(fromDirection, turn), end,
                                             towardTurnCentre(toDirection, turn), turn, radiusMm);
    if (!arcs.empty()) {
      return arcs;
    }
  }
  // With equal radii the straight piece is parallel to the line of centres.
  const Point3 heading = planarUnit(across);
  const Point3 inward = towardTurnCentre(heading, turn) * radiusMm;
  const Point3 leaveFirst = atHeight(firstCentre - inward, z);
  const Point3 reachLast = atHeight(lastCentre - inward, z);
  addArc(pieces, firstCentre, from, leaveFirst, turn);
  if (planarDistance(leaveFirst, reachLast) >= kNegligibleMm) {
    pieces.push_back({false, {}, reachLast});
  }
  addArc(pieces, lastCentre, reachLast, end, turn);
  return pieces;
}
