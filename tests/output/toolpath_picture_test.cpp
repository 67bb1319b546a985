// The toolpath's picture: the helix where the tool centre turns, each pass in its own
// colour, rapids dashed, and the thread drawn from its top to its depth.

#include "output/toolpath_picture.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr double kPitch = 1.5;
const Point3 kAxis{30.0, -12.5, 0.0};

// Quarter-turn arcs about the axis at `radius`, from `fromZ` rising one pitch a turn.
void addHelix(std::vector<PictureMove>& moves, double radius, double fromZ, int quarters) {
  Point3 at = kAxis + Point3{radius, 0.0, fromZ};
  for (int q = 1; q <= quarters; ++q) {
    const double a = q * std::numbers::pi / 2.0;
    const Point3 end =
        kAxis + Point3{radius * std::cos(a), radius * std::sin(a), fromZ + kPitch * q / 4.0};
    moves.push_back({PictureMove::Kind::Arc, at, end, {kAxis.x, kAxis.y, at.z}, 1.0});
    at = end;
  }
}

ThreadOutline m10() {
  ThreadOutline o;
  o.axis = kAxis;
  o.top = 0.0;
  o.length = 6.0;
  o.finishDiameter = 10.0;
  o.materialDiameter = 8.5;
  o.toolDiameter = 6.0;
  return o;
}

double distanceToAxis(const std::pair<double, double>& p) {
  return std::hypot(p.first - kAxis.x, p.second - kAxis.y);
}

TEST(ToolpathPicture, DrawsTheHelixOfEachPassAboutTheAxis) {
  std::vector<PictureMove> moves;
  const Point3 above = kAxis + Point3{0.0, 0.0, 5.0};
  const Point3 down = kAxis + Point3{0.0, 0.0, -7.5};
  moves.push_back({PictureMove::Kind::Rapid, above, down, {}, 0.0});
  moves.push_back({PictureMove::Kind::Feed, down, kAxis + Point3{1.0, -1.0, -7.5}, {}, 0.0});
  moves.push_back({PictureMove::Kind::Arc, kAxis + Point3{1.0, -1.0, -7.5},
                   kAxis + Point3{2.0, 0.0, -7.5}, kAxis + Point3{1.0, 0.0, -7.5}, 1.0});
  addHelix(moves, 2.0, -7.5, 20);  // five turns: 7.5 mm up
  moves.push_back({PictureMove::Kind::Rapid, moves.back().end, down, {}, 0.0});
  addHelix(moves, 2.2, -7.5, 20);

  const ToolpathPicture picture = drawToolpath(moves, m10());
  EXPECT_EQ(picture.helixRuns, 2);
  int helixLines = 0;
  double lowest = 1e9;
  double highest = -1e9;
  for (std::size_t i = 0; i < picture.top.lines.size(); ++i) {
    const PicturePolyline& line = picture.top.lines[i];
    if (line.stroke != Stroke::Helix) {
      continue;
    }
    ++helixLines;
    const double radius = line.pass == 0 ? 2.0 : 2.2;
    for (const auto& p : line.points) {
      EXPECT_NEAR(distanceToAxis(p), radius, 1e-9);
    }
    for (const auto& [x, z] : picture.side.lines[i + 6].points) {
      lowest = std::min(lowest, z);
      highest = std::max(highest, z);
      EXPECT_LE(std::abs(x - 0.0), radius + 1e-9);
    }
  }
  EXPECT_EQ(helixLines, 40);
  EXPECT_NEAR(highest - lowest, 5 * kPitch, 1e-9);  // five turns, one pitch each

  // Rapids and leads are told apart; the tool is shown where it starts to feed.
  EXPECT_EQ(picture.top.lines[0].stroke, Stroke::Rapid);
  EXPECT_EQ(picture.top.lines[1].stroke, Stroke::Approach);
  EXPECT_EQ(picture.top.lines[2].stroke, Stroke::Lead);
  ASSERT_EQ(picture.top.circles.size(), 3u);
  EXPECT_EQ(picture.top.circles[2].stroke, Stroke::Tool);
  EXPECT_NEAR(picture.top.circles[2].radius, 3.0, 1e-12);
}

TEST(ToolpathPicture, OutlinesTheThreadAndItsDepth) {
  const ToolpathPicture picture = drawToolpath({}, m10());
  ASSERT_EQ(picture.top.circles.size(), 2u);
  EXPECT_NEAR(picture.top.circles[0].radius, 5.0, 1e-12);
  EXPECT_NEAR(picture.top.circles[1].radius, 4.25, 1e-12);
  // Four walls, then the top and the depth of the thread across the section.
  ASSERT_EQ(picture.side.lines.size(), 6u);
  EXPECT_EQ(picture.side.lines[4].points.front().second, 0.0);
  EXPECT_EQ(picture.side.lines[5].points.front().second, -6.0);
  EXPECT_NEAR(std::abs(picture.side.lines[0].points.front().first), 5.0, 1e-12);
}

TEST(ToolpathPicture, SvgDrawsEveryShapeWithRapidsDashed) {
  std::vector<PictureMove> moves;
  moves.push_back(
      {PictureMove::Kind::Rapid, kAxis + Point3{0, 0, 5}, kAxis + Point3{0, 0, -7.5}, {}, 0.0});
  addHelix(moves, 2.0, -7.5, 4);
  const ToolpathPicture picture = drawToolpath(moves, m10());
  const std::string svg = pictureSvg(picture);
  EXPECT_EQ(svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\"", 0), 0u);
  EXPECT_NE(svg.find("</svg>"), std::string::npos);
  std::size_t polylines = 0;
  for (std::size_t at = svg.find("<polyline"); at != std::string::npos;
       at = svg.find("<polyline", at + 1)) {
    ++polylines;
  }
  EXPECT_EQ(polylines, picture.top.lines.size() + picture.side.lines.size());
  EXPECT_NE(svg.find("stroke-dasharray=\"6 4\""), std::string::npos);
  EXPECT_EQ(svg.find("nan"), std::string::npos);
}

}  // namespace
