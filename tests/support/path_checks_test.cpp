// The measurements the path checks rest on, on motion whose answer is known.
#include "path_checks.h"

#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Moves chained from the origin: a feed to `end`, or an arc to `end` about `centre` with
// rs274's signed turn count.
struct Step {
  Point3 end;
  Point3 centre;
  int rotation = 0;  // 0 for a straight feed
};

std::vector<PathMove> chain(const std::vector<Step>& steps) {
  std::vector<PathMove> moves;
  Point3 at;
  for (const Step& step : steps) {
    PathMove move;
    move.start = at;
    move.end = step.end;
    if (step.rotation == 0) {
      move.kind = MoveKind::Linear;
    } else {
      move.kind = MoveKind::Arc;
      move.centre = step.centre;
      move.turn = step.rotation > 0 ? 1.0 : -1.0;
      move.sweep = turnedAngle(step.centre, at, step.end, move.turn) +
                   (std::abs(step.rotation) - 1) * kTwoPi;
    }
    moves.push_back(move);
    at = step.end;
  }
  return moves;
}

TEST(PathChecks, HelixRunsJoinArcsAboutTheAxisAndLeaveTheLeadsOut) {
  // A quarter turn about the axis, a lead-in arc beside it, two and three quarter clockwise
  // turns falling 2.75 about the axis in two arcs, a lead-out arc.
  const std::vector<PathMove> moves = chain({
      {{10.0, 1.0, 0.0}, {}, 0},
      {{11.0, 0.0, 0.0}, {10.0, 0.0, 0.0}, -1},  // a quarter turn, but about the axis
      {{10.0, 2.0, -0.25}, {10.0, 1.0, -0.25}, -1},
      {{12.0, 0.0, -0.5}, {10.0, 0.0, -0.5}, -1},
      {{8.0, 0.0, -3.0}, {10.0, 0.0, -3.0}, -3},
      {{9.0, 1.0, -3.0}, {9.0, 0.0, -3.0}, -1},
  });
  const std::vector<HelixRun> runs = helixRuns(moves, {10.0, 0.0, 0.0}, 0.05);
  ASSERT_EQ(runs.size(), 1u);
  const HelixRun& h = runs[0];
  EXPECT_EQ(h.first, 3u);
  EXPECT_EQ(h.last, 4u);
  EXPECT_FALSE(h.counterClockwise);
  EXPECT_NEAR(h.turns, 2.75, 1e-12);
  EXPECT_NEAR(h.pitch(), -1.0, 1e-12);
  EXPECT_NEAR(h.lowest, -3.0, 1e-12);
  EXPECT_NEAR(h.highest, -0.25, 1e-12);
  // Without a least number of turns the quarter turn about the axis is a run too.
  EXPECT_EQ(helixRuns(moves, {10.0, 0.0, 0.0}, 0.05, 0.0).size(), 2u);
}

TEST(PathChecks, ArcDirectionAndSlopeFollowTheTurn) {
  const std::vector<PathMove> ccw =
      chain({{{2.0, 0.0, 0.0}, {}, 0}, {{0.0, 2.0, 1.0}, {0.0, 0.0, 1.0}, 1}});
  const Point3 d = startDirection(ccw[1]);
  EXPECT_NEAR(d.x, 0.0, 1e-12);
  EXPECT_NEAR(d.y, 1.0, 1e-12);
  EXPECT_NEAR(endDirection(ccw[1]).x, -1.0, 1e-12);
  EXPECT_NEAR(ccw[1].sweep, std::numbers::pi / 2.0, 1e-12);
  EXPECT_NEAR(arcSlope(ccw[1]), 1.0 / std::numbers::pi, 1e-12);
  const std::vector<PathMove> cw =
      chain({{{2.0, 0.0, 0.0}, {}, 0}, {{0.0, 2.0, 1.0}, {0.0, 0.0, 1.0}, -1}});
  EXPECT_NEAR(startDirection(cw[1]).y, -1.0, 1e-12);
  EXPECT_NEAR(cw[1].sweep, 1.5 * std::numbers::pi, 1e-12);
}

TEST(PathChecks, SamplesFollowArcsAndLines) {
  const std::vector<PathMove> moves = chain({
      {{1.0, 0.0, 0.0}, {}, 0},
      {{-1.0, 0.0, -1.0}, {0.0, 0.0, 0.0}, 1},
  });
  const std::vector<PathSample> samples = samplePath(moves, 0.25, std::numbers::pi / 4.0);
  ASSERT_EQ(samples.size(), 8u);
  EXPECT_NEAR(samples[3].at.x, 1.0, 1e-12);
  EXPECT_NEAR(samples[5].at.x, 0.0, 1e-12);
  EXPECT_NEAR(samples[5].at.y, 1.0, 1e-12);
  EXPECT_NEAR(samples[5].at.z, -0.5, 1e-12);
  EXPECT_EQ(samples[5].kind, MoveKind::Arc);
  EXPECT_EQ(samples[5].move, 1u);
}

}  // namespace
