// The tool centre under radius compensation: inside corners cut where the
// offset sides cross, outside corners rounded about the programmed corner,
// switched on and off along straight moves.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "readback/move_geometry.h"
#include "readback/read_back.h"

namespace {

using readback::ToolMove;

// A 10 mm square run counter-clockwise, entered from its middle along -Y and
// left back to the middle; `side` is G41 or G42.
std::string square(const char* side) {
  return std::string("G21 G90 G17\nG0 X5 Y5 Z0\n") + side +
         " G1 X5 Y0 F100\nX10\nY10\nX0\nY0\nX5\nG40 Y5\n";
}

std::vector<Point3> corners(const std::vector<ToolMove>& moves) {
  std::vector<Point3> points;
  for (const ToolMove& m : moves) {
    points.push_back(m.end);
  }
  return points;
}

TEST(CutterCompensation, InsideCornersOfAPocketAreCutWhereTheOffsetSidesCross) {
  const auto path = readback::readToolCentrePath(square("G41"), {1.0, false});
  // The way in runs from the middle to where it crosses the first offset side.
  const std::vector<Point3> expected = {{5.8, 1, 0}, {9, 1, 0}, {9, 9, 0}, {1, 9, 0},
                                        {1, 1, 0},   {5, 1, 0}, {5, 5, 0}};
  const std::vector<Point3> got = corners(path.moves);
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].x, expected[i].x, 1e-9) << i;
    EXPECT_NEAR(got[i].y, expected[i].y, 1e-9) << i;
  }
  EXPECT_EQ(path.moves.front().start, (Point3{5, 5, 0}));
}

TEST(CutterCompensation, OutsideCornersAreRoundedAboutTheProgrammedCorner) {
  const auto path = readback::readToolCentrePath(square("G42"), {1.0, false});
  std::vector<ToolMove> arcs;
  for (const ToolMove& m : path.moves) {
    if (m.kind == ToolMove::Kind::Arc) {
      arcs.push_back(m);
    }
  }
  // The way in turns left onto the first side: outside for a tool on the right.
  const std::vector<Point3> programmedCorners = {
      {5, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}};
  ASSERT_EQ(arcs.size(), programmedCorners.size());
  for (std::size_t i = 0; i < arcs.size(); ++i) {
    EXPECT_NEAR(arcs[i].centre.x, programmedCorners[i].x, 1e-9) << i;
    EXPECT_NEAR(arcs[i].centre.y, programmedCorners[i].y, 1e-9) << i;
    EXPECT_NEAR(arcs[i].sweepRadians, std::numbers::pi / 2, 1e-9) << i;
    EXPECT_NEAR(std::hypot(arcs[i].start.x - arcs[i].centre.x, arcs[i].start.y - arcs[i].centre.y),
                1.0, 1e-9);
    EXPECT_DOUBLE_EQ(arcs[i].feedMmPerMin, 100.0);
  }
  // Along the bottom side the tool runs a radius outside it.
  EXPECT_NEAR(path.moves[2].start.y, -1.0, 1e-9);
  EXPECT_NEAR(path.moves[2].end.y, -1.0, 1e-9);
}

TEST(CutterCompensation, ArcsAreOffsetTowardsOrAwayFromTheirCentre) {
  // A circle of radius 10 run counter-clockwise, entered along its tangent: left of it is
  // inside.
  const std::string program =
      "G21 G90\nG0 X-5 Y-10 Z0\nG41 G1 X0 Y-10 F100\nG3 X0 Y-10 Z-2 I0 J10\nG40 G1 X0 Y-15\n";
  const auto left = readback::readToolCentrePath(program, {2.0, false});
  ASSERT_EQ(left.moves.size(), 3u);
  const ToolMove& helix = left.moves[1];
  EXPECT_NEAR(std::hypot(helix.start.x, helix.start.y), 8.0, 1e-9);
  EXPECT_NEAR(helix.sweepRadians, 2 * std::numbers::pi, 1e-9);
  EXPECT_NEAR(helix.end.z, -2.0, 1e-9);

  std::string right = program;
  right.replace(right.find("G41"), 3, "G42");
  const auto outside = readback::readToolCentrePath(right, {2.0, false});
  EXPECT_NEAR(std::hypot(outside.moves[1].start.x, outside.moves[1].start.y), 12.0, 1e-9);
}

TEST(CutterCompensation, ContourFeedOnSinumerikArcsScalesToTheToolCentre) {
  // Without CFTCP a SINUMERIK keeps F on the contour; the centre of a tool
  // inside a circle runs slower by the ratio of the radii.
  const std::string contourFeed =
      "%_N_T1_MPF\nG710 G90\nG0 X-5 Y-10 Z0\nG41 G1 X0 Y-10 F100\nG3 X0 Y-10 I0 J10\n"
      "G40 G1 X0 Y-15\n";
  const auto atContour = readback::readToolCentrePath(contourFeed, {2.0, false});
  EXPECT_NEAR(atContour.moves[1].feedMmPerMin, 80.0, 1e-9);

  std::string centreFeed = contourFeed;
  centreFeed.replace(centreFeed.find("G710 G90"), 8, "G710 G90 CFTCP");
  const auto atCentre = readback::readToolCentrePath(centreFeed, {2.0, false});
  EXPECT_NEAR(atCentre.moves[1].feedMmPerMin, 100.0, 1e-9);
}

TEST(CutterCompensation, CompositeFeedOfAHelixIsTakenBackToThePlane) {
  const std::string program = "G21 G90\nG0 X10 Y0 Z0\nG3 X10 Y0 Z-5 I-10 J0 F100\n";
  const auto path = readback::readToolCentrePath(program, {0.0, true});
  const double planar = 2 * std::numbers::pi * 10;
  EXPECT_NEAR(path.moves.back().feedMmPerMin, 100.0 * planar / std::hypot(planar, 5.0), 1e-9);
}

TEST(CutterCompensation, AnArcEndingOnItsCentreIsRefusedNotMeasured) {
  // Found by fuzzing: the offset of a spiral that ends on its own centre has no direction.
  const std::string program =
      "G21\nG0 X-2.468 Y3.158 Z0\nG41 G0 X-2.296 Y-0.138\nG1 Z-1 F500\n"
      "G3 X3 Y0 Z-1 I2.646 J0.138\nX6 I-3 J0\nX3 Y0 I-3 J0\nG40 G0 X-2.468 Y-3.158\n";
  const readback::ReadBackReport report = readback::readBack(program, {2.3, false}, {ToolMove{}});
  EXPECT_FALSE(report.read);
  EXPECT_EQ(report.deviationLine, 7) << report.problem.english();
}

}  // namespace
