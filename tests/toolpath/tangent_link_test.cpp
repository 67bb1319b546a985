// The link that keeps radius compensation on between two passes in a hole: it must join
// the two poses without a corner, turn only one way, and stay near its ends.

#include "toolpath/tangent_link.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "path_analysis.h"

namespace {

Point3 heading(double degrees) {
  const double a = degrees * std::numbers::pi / 180.0;
  return {std::cos(a), std::sin(a), 0.0};
}

Point3 arcDirection(const Point3& centre, const Point3& at, double turn) {
  const double r = planarDistance(centre, at);
  return Point3{-(at.y - centre.y) / r, (at.x - centre.x) / r, 0.0} * turn;
}

struct LinkCase {
  std::string name;
  Point3 from;
  double fromDegrees;
  Point3 to;
  double toDegrees;
  double turn;
  // Straight pieces shorter than this give way to two touching arcs where they can.
  double shortestStraightMm = 0.0;
  bool arcsOnly = false;
};

void PrintTo(const LinkCase& c, std::ostream* out) {
  *out << c.name;
}

class TurningLink : public ::testing::TestWithParam<LinkCase> {};

TEST_P(TurningLink, JoinsThePosesTangentiallyTurningOneWayNearTheirEnds) {
  const LinkCase& c = GetParam();
  const double radius = 0.3;
  const std::vector<LinkPiece> pieces =
      turningLink(c.from, heading(c.fromDegrees), c.to, heading(c.toDegrees), c.turn, radius,
                  c.shortestStraightMm);
  ASSERT_FALSE(pieces.empty());
  Point3 at = c.from;
  Point3 direction = heading(c.fromDegrees);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    SCOPED_TRACE("piece " + std::to_string(i));
    const LinkPiece& piece = pieces[i];
    EXPECT_EQ(piece.end.z, c.from.z);
    Point3 startDirection;
    Point3 endDirection;
    if (piece.arc) {
      const double arcRadius = planarDistance(piece.centre, at);
      EXPECT_LE(arcRadius, radius + 1e-9);
      EXPECT_GT(arcRadius, 0.0);
      EXPECT_NEAR(planarDistance(piece.centre, piece.end), arcRadius, 1e-9);
      startDirection = arcDirection(piece.centre, at, c.turn);
      endDirection = arcDirection(piece.centre, piece.end, c.turn);
    } else {
      const double length = planarDistance(at, piece.end);
      ASSERT_GT(length, 0.0);
      EXPECT_FALSE(c.arcsOnly) << "a straight piece of " << length;
      startDirection = endDirection = (1.0 / length) * (piece.end - at);
    }
    EXPECT_NEAR(dot(startDirection, direction), 1.0, 1e-9) << "corner";
    // Within reach of its ends: a link in a hole may stray no further.
    EXPECT_LE(std::min(planarDistance(piece.end, c.from), planarDistance(piece.end, c.to)),
              2.0 * radius + 1e-9);
    at = piece.end;
    direction = endDirection;
  }
  EXPECT_NEAR(planarDistance(at, c.to), 0.0, 1e-9);
  EXPECT_NEAR(dot(direction, heading(c.toDegrees)), 1.0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Poses, TurningLink,
    ::testing::Values(
        // The lead-out of one pass and the lead-in of the next leave and meet the axis in
        // opposite directions when the helix turns a whole and a half times.
        LinkCase{"OppositeAtTheSamePoint", {0, 0, -3}, 90, {0, 0, -3}, 270, 1.0},
        LinkCase{"OppositeAtTheSamePointClockwise", {0, 0, -3}, 90, {0, 0, -3}, 270, -1.0},
        LinkCase{"LeadOutToLeadIn", {-0.28, -0.64, 0}, 43, {0.265, -0.648, 0}, -45, 1.0},
        LinkCase{"LeadOutToLeadInClockwise", {-0.28, 0.64, 0}, -43, {0.265, 0.648, 0}, 45, -1.0},
        LinkCase{"SlightlyTurnedAtTheSamePoint", {1, 1, 0}, 10, {1, 1, 0}, 12, 1.0},
        LinkCase{"Apart", {0, 0, 0}, 0, {3, 0.5, 0}, 0, 1.0},
        LinkCase{"OnOneCircle", {0.3, 0, 0}, 90, {-0.3, 0, 0}, 270, 1.0},
        // Arc, a straight piece of 0.1 and arc: two touching arcs instead, the first the
        // smaller.
        LinkCase{"ShortStraightBecomesTwoArcs", {0, 0, 0}, 90, {0.1, 0.05, 0}, 100, 1.0, 0.3, true},
        LinkCase{"ShortStraightBecomesTwoArcsClockwise",
                 {0, 0, 0},
                 -90,
                 {0.1, -0.05, 0},
                 -100,
                 -1.0,
                 0.3,
                 true},
        // Side by side heading the same way: no two arcs turning one way join them.
        LinkCase{"ShortStraightWithoutTwoArcsStays", {0, 0, 0}, 0, {0.05, 0, 0}, 0, 1.0, 0.3}),
    [](const ::testing::TestParamInfo<LinkCase>& param) { return param.param.name; });

TEST(TurningLinkOfOnePose, IsEmpty) {
  EXPECT_TRUE(turningLink({1, 2, 3}, heading(30), {1, 2, 3}, heading(30), 1.0, 0.3).empty());
}

}  // namespace
