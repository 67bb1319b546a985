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

}  // namespace

std::vector<LinkPiece> turningLink(const Point3& from, const Point3& fromDirection,
                                   const Point3& to, const Point3& toDirection, double turn,
                                   double radiusMm) {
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
