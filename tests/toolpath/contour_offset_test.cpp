// The contour a compensated program carries: offset by the tool radius it must bring the
// tool centre back onto its path, and where the tool-centre arcs meet at a kink it must
// still be one connected contour.

#include "toolpath/contour_offset.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "path_analysis.h"

namespace {

constexpr double kToolRadius = 3.0;

struct SideCase {
  CompensationSide side;
  double turn;
  double contourRadius;  // of a tool-centre circle of radius 2
};

class ContourOfATangentPath : public ::testing::TestWithParam<SideCase> {};

// Lead-in, helix and lead-out of a hole, climb (left, counter-clockwise: the tool inside
// every arc) and the mirror image, conventional (right, clockwise).
TEST_P(ContourOfATangentPath, LiesOneToolRadiusBesideEveryPoint) {
  const SideCase& c = GetParam();
  const ContourOffset offset(kToolRadius, c.side);
  const Point3 axis{0, 0, 0};
  const Point3 start{2.0, 0.0, -10.0};
  const Point3 leadCentre{1.0, 0.0, -10.0};
  const Point3 leadInStart = leadCentre + Point3{0.0, -c.turn, 0.0};
  const std::vector<CentreMove> moves = {
      {CentreMove::Kind::Arc, leadCentre, start, c.turn, 0.0, 100.0},
      {CentreMove::Kind::Helix, axis, {2.0, 0.0, -8.5}, c.turn, 2.0 * 3.14159265358979, 200.0},
      {CentreMove::Kind::Arc, {1.0, 0.0, -8.5}, {1.0, c.turn, -8.5}, c.turn, 0.0, 100.0},
  };
  const std::vector<Point3> ends = offset.contourEnds(leadInStart, moves);
  ASSERT_EQ(ends.size(), moves.size());
  // The lead arc's contour: same centre, radius widened by the tool radius.
  EXPECT_NEAR(planarDistance(ends[0], leadCentre), 1.0 + kToolRadius, 1e-12);
  EXPECT_NEAR(planarDistance(ends[1], axis), c.contourRadius, 1e-12);
  EXPECT_NEAR(planarDistance(ends[2], {1.0, 0.0, 0.0}), 1.0 + kToolRadius, 1e-12);
  // Heights are the tool centre's.
  EXPECT_EQ(ends[0].z, -10.0);
  EXPECT_EQ(ends[1].z, -8.5);
  // Each contour end lies the tool radius from the tool centre, across the path.
  for (std::size_t i = 0; i < ends.size(); ++i) {
    EXPECT_NEAR(planarDistance(ends[i], moves[i].end), kToolRadius, 1e-12);
  }
  // The start of the path: the lead-in start moved away from the lead circle's centre.
  const Point3 contourStart = offset.contourPoint(leadInStart, {1.0, 0.0, 0.0});
  EXPECT_NEAR(planarDistance(contourStart, leadCentre), 1.0 + kToolRadius, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(ClimbAndConventional, ContourOfATangentPath,
                         ::testing::Values(SideCase{CompensationSide::Left, 1.0, 5.0},
                                           SideCase{CompensationSide::Right, -1.0, 5.0}));

// Around a stud the tool runs outside the arcs: the contour radius shrinks.
TEST(ContourAroundAStud, RunsInsideTheToolCentre) {
  // External climb: clockwise, the tool on the left, outside.
  const ContourOffset offset(kToolRadius, CompensationSide::Left);
  const std::vector<CentreMove> helix = {
      {CentreMove::Kind::Helix, {0, 0, 0}, {11.0, 0.0, 2.0}, -1.0, 6.283185307179586, 300.0}};
  const std::vector<Point3> ends = offset.contourEnds({11.0, 0.0, 0.0}, helix);
  EXPECT_NEAR(planarDistance(ends[0], {0, 0, 0}), 8.0, 1e-12);
}

// Two arcs of a cone meet at a slight kink: their contours cross near the offset point,
// and the joint is that crossing, on both contour circles.
TEST(ContourAtAKink, JoinsWhereTheContourCirclesCross) {
  const ContourOffset offset(kToolRadius, CompensationSide::Left);
  const double kink = 0.002;  // radians, as between a cone's quarter-turn arcs
  const Point3 joint{10.0, 0.0, 0.0};
  const Point3 firstCentre{0.0, 0.0, 0.0};
  const Point3 secondCentre{10.0 * (1.0 - std::cos(kink)), -10.0 * std::sin(kink), 0.0};
  const std::vector<CentreMove> moves = {
      {CentreMove::Kind::Arc, firstCentre, joint, 1.0, 0.0, 100.0},
      {CentreMove::Kind::Arc, secondCentre, {0.0, 10.0, 0.0}, 1.0, 0.0, 100.0},
  };
  const std::vector<Point3> ends = offset.contourEnds({0.0, -10.0, 0.0}, moves);
  const double firstRadius = 10.0 + kToolRadius;
  const double secondRadius = planarDistance(joint, secondCentre) + kToolRadius;
  EXPECT_NEAR(planarDistance(ends[0], firstCentre), firstRadius, 1e-9);
  EXPECT_NEAR(planarDistance(ends[0], secondCentre), secondRadius, 1e-9);
  EXPECT_LT(planarDistance(ends[0], {13.0, 0.0, 0.0}), 10.0 * kToolRadius * kink);
}

}  // namespace
