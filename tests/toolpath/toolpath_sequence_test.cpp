// The order of moves of typical jobs, and the rules that shape it.

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "job_fixtures.h"
#include "path_analysis.h"
#include "recording_sink.h"
#include "toolpath/parameter_derivation.h"
#include "toolpath/thread_mill_toolpath.h"
#include "toolpath_trace.h"
#include "util/nc_flags.h"
#include "util/nc_identifiers.h"

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

RecordingSink generate(const ToolpathParameters& p) {
  RecordingSink sink;
  const ToolpathResult result = generateToolpath(p, sink);
  EXPECT_TRUE(result.succeeded()) << static_cast<int>(result.failure);
  return sink;
}

class PlainInternalThread : public ::testing::TestWithParam<bool> {};

// M10x1.5, 20 deep, one pass, thread axis at (12, 7), top at 0.
ToolpathParameters plainInternalThread(bool climb, bool compensation) {
  ToolpathInputs in = metricInternalJob();
  in.wizard.upcutDowncut = climb ? 1 : 0;
  in.wizard.radiusCompensationSelect = compensation ? 1 : 0;
  in.wizard.positionX = 12.0;
  in.wizard.positionY = 7.0;
  return deriveToolpathParameters(in);
}

TEST_P(PlainInternalThread, MoveByMove) {
  const bool climb = GetParam();
  const ToolpathParameters p = plainInternalThread(climb, false);
  SCOPED_TRACE(toolpathTrace(p));
  const RecordingSink sink = generate(p);
  const std::vector<PathMove>& m = sink.moves;
  const double turn = climb ? 1.0 : -1.0;  // internal climb turns counter-clockwise
  ASSERT_GE(m.size(), 9u);

  // Above the axis at the retract height, a rapid to one pitch above the
  // lead-in height, a feed down to it.
  EXPECT_EQ(m[0].kind, MoveKind::Rapid);
  EXPECT_FALSE(m[0].start.has_value());
  EXPECT_EQ(m[0].end.x, 12.0);
  EXPECT_EQ(m[0].end.y, 7.0);
  EXPECT_EQ(m[0].end.z, 5.0);
  EXPECT_EQ(m[1].kind, MoveKind::Rapid);
  EXPECT_EQ(m[2].kind, MoveKind::Linear);
  EXPECT_EQ(m[2].feed, 500.0);
  EXPECT_NEAR(m[1].end.z - m[2].end.z, 1.5, 1e-12);
  EXPECT_EQ(planarDistance(m[1].end, {12, 7, 0}), 0.0);
  EXPECT_EQ(planarDistance(m[2].end, {12, 7, 0}), 0.0);

  // Out to the lead-in start, the lead-in and the helix.
  EXPECT_TRUE(sink.textParameters.empty());
  EXPECT_EQ(m[3].kind, MoveKind::Linear);
  EXPECT_EQ(m[3].flags, 0);
  EXPECT_EQ(m[3].end.z, m[2].end.z);
  EXPECT_EQ(m[4].kind, MoveKind::Arc);
  EXPECT_EQ(m[4].flags, 0);
  EXPECT_EQ(m[4].turn, turn);

  const std::vector<PassMotion> passes = splitPasses(m, {12, 7, 0}, turn);
  ASSERT_EQ(passes.size(), 1u);
  const PassMotion& pass = passes[0];
  double sweep = 0.0;
  for (const PathMove& arc : pass.helix) {
    sweep += turnedAngle(arc.centre, *arc.start, arc.end, arc.turn);
    EXPECT_EQ(arc.flags & ~NCFlagContinued, NCFlagCycleArc);
    EXPECT_EQ(arc.feed, p.helixFeed[0]);
    EXPECT_NEAR(planarDistance(arc.end, {12, 7, 0}), 2.0, 1e-9);
  }
  EXPECT_NEAR(sweep, kTwoPi * 21.5 / 1.5, 1e-9);
  // Climb milling a right-hand thread works upward from below the thread.
  const double startZ = climb ? -21.5 : 0.0;
  EXPECT_NEAR(pass.helix.front().start->z, startZ, 1e-12);
  EXPECT_NEAR(pass.helix.back().end.z, climb ? 0.0 : -21.5, 1e-9);
  EXPECT_NEAR(planarDistance(pass.leadIn->centre, pass.leadIn->end), p.leadInRadius[0], 1e-9);

  // Lead-out, back to the axis, up to the retract height.
  const PathMove& exit = m[m.size() - 2];
  EXPECT_EQ(exit.kind, MoveKind::Linear);
  EXPECT_NEAR(planarDistance(exit.end, {12, 7, 0}), 0.0, 1e-12);
  EXPECT_EQ(exit.end.z, pass.leadOut->end.z);
  EXPECT_EQ(m.back().kind, MoveKind::Rapid);
  EXPECT_EQ(m.back().end.z, 5.0);
}

INSTANTIATE_TEST_SUITE_P(ClimbAndConventional, PlainInternalThread, ::testing::Bool());

class CompensatedInternalThread : public ::testing::TestWithParam<bool> {};

// The same thread with compensation in the control: the program carries the contour,
// compensation is switched on above the hole along the lead-in's direction and off along
// the lead-out's, and the tool goes down and up over the lead ends.
TEST_P(CompensatedInternalThread, MoveByMove) {
  const bool climb = GetParam();
  const ToolpathParameters p = plainInternalThread(climb, true);
  SCOPED_TRACE(toolpathTrace(p));
  const RecordingSink sink = generate(p);
  const std::vector<PathMove>& m = sink.moves;
  const int comp = climb ? NCFlagCompensationLeft : NCFlagCompensationRight;
  const double turn = climb ? 1.0 : -1.0;
  ASSERT_GE(m.size(), 9u);
  ASSERT_EQ(sink.textParameters.size(), 1u);
  EXPECT_EQ(sink.textParameters[0].first, util::nc_id::kRadiusCompensation);
  EXPECT_EQ(sink.textParameters[0].second, climb ? "left" : "right");

  // Start-up at the retract height, 3 mm tool radius + 1 mm long, then straight down to
  // one pitch above the lead-in height and fed the rest.
  EXPECT_EQ(m[0].kind, MoveKind::Rapid);
  EXPECT_EQ(m[0].flags, 0);
  EXPECT_EQ(m[0].end.z, 5.0);
  EXPECT_EQ(m[1].kind, MoveKind::Rapid);
  EXPECT_EQ(m[1].flags, comp);
  EXPECT_EQ(m[1].end.z, 5.0);
  EXPECT_NEAR(planarDistance(*m[1].start, m[1].end), 4.0, 1e-9);
  EXPECT_EQ(m[2].kind, MoveKind::Rapid);
  EXPECT_EQ(m[3].kind, MoveKind::Linear);
  EXPECT_EQ(m[3].feed, 500.0);
  EXPECT_NEAR(m[2].end.z - m[3].end.z, 1.5, 1e-12);
  for (int i : {2, 3}) {
    EXPECT_EQ(m[i].flags, comp);
    EXPECT_EQ(planarDistance(m[i].end, m[1].end), 0.0);
  }
  EXPECT_EQ(m[4].kind, MoveKind::Arc);
  EXPECT_EQ(m[4].flags, comp);
  EXPECT_EQ(m[4].turn, turn);

  // The contour: the thread itself, the lead arcs wider by the tool radius.
  const std::vector<PassMotion> passes = splitPasses(m, {12, 7, 0}, turn);
  ASSERT_EQ(passes.size(), 1u);
  const PassMotion& pass = passes[0];
  for (const PathMove& arc : pass.helix) {
    EXPECT_EQ(arc.flags & ~NCFlagContinued, comp | NCFlagCycleArc);
    EXPECT_NEAR(planarDistance(arc.end, {12, 7, 0}), 5.0, 1e-9);
  }
  EXPECT_NEAR(planarDistance(pass.leadIn->centre, pass.leadIn->end), p.leadInRadius[0] + 3.0, 1e-9);
  EXPECT_NEAR(planarDistance(pass.leadOut->centre, pass.leadOut->end), p.leadOutRadius[0] + 3.0,
              1e-9);
  EXPECT_EQ(pass.leadOut->flags, comp);

  // Straight up from the lead-out end, then compensation off at the retract height.
  const PathMove& up = m[m.size() - 2];
  EXPECT_EQ(up.kind, MoveKind::Rapid);
  EXPECT_EQ(up.flags, comp);
  EXPECT_EQ(planarDistance(up.end, pass.leadOut->end), 0.0);
  EXPECT_EQ(up.end.z, 5.0);
  EXPECT_EQ(m.back().kind, MoveKind::Rapid);
  EXPECT_EQ(m.back().flags, 0);
  EXPECT_EQ(m.back().end.z, 5.0);
  EXPECT_NEAR(planarDistance(up.end, m.back().end), 4.0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(ClimbAndConventional, CompensatedInternalThread, ::testing::Bool());

struct DirectionCase {
  bool external;
  bool rightHand;
  bool climb;
  double turn;     // +1 counter-clockwise seen from above
  bool fromAbove;  // the helix starts at its upper end
};

class DirectionRules : public ::testing::TestWithParam<DirectionCase> {};

TEST_P(DirectionRules, TurnAndStartingEnd) {
  const DirectionCase& c = GetParam();
  ToolpathInputs in = c.external ? metricExternalJob() : metricInternalJob();
  in.wizard.rightLeftHand = c.rightHand ? 0 : 1;
  in.wizard.upcutDowncut = c.climb ? 1 : 0;
  const ToolpathParameters p = deriveToolpathParameters(in);
  SCOPED_TRACE(toolpathTrace(p));
  const RecordingSink sink = generate(p);
  const std::vector<PassMotion> passes = splitPasses(sink.moves, {0, 0, 0}, c.turn);
  ASSERT_EQ(passes.size(), 1u);
  const double top = 0.0;
  const double bottom = -(p.depth + p.toolPitch);
  EXPECT_NEAR(passes[0].helix.front().start->z, c.fromAbove ? top : bottom, 1e-9);
  EXPECT_NEAR(passes[0].helix.back().end.z, c.fromAbove ? bottom : top, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Rules, DirectionRules,
                         ::testing::Values(DirectionCase{false, true, true, 1.0, false},
                                           DirectionCase{false, true, false, -1.0, true},
                                           DirectionCase{false, false, true, 1.0, true},
                                           DirectionCase{false, false, false, -1.0, false},
                                           DirectionCase{true, true, true, -1.0, true},
                                           DirectionCase{true, true, false, 1.0, false},
                                           DirectionCase{true, false, true, -1.0, false},
                                           DirectionCase{true, false, false, 1.0, true}));

class TwoInternalPasses : public ::testing::TestWithParam<bool> {};

// No retract between passes; the second rises along the axis to one pitch
// above its lead-in height only when the first left the tool below it.
TEST_P(TwoInternalPasses, StayInTheHole) {
  const bool climb = GetParam();
  ToolpathInputs in = metricInternalJob();
  in.wizard.passes = 1;
  in.wizard.upcutDowncut = climb ? 1 : 0;
  const ToolpathParameters p = deriveToolpathParameters(in);
  SCOPED_TRACE(toolpathTrace(p));
  const RecordingSink sink = generate(p);
  const std::vector<PathMove>& m = sink.moves;
  const double turn = climb ? 1.0 : -1.0;
  const std::vector<PassMotion> passes = splitPasses(m, {0, 0, 0}, turn);
  ASSERT_EQ(passes.size(), 2u);

  // From the first pass's return to the axis to the second lead-in start.
  std::size_t exitIndex = 0;
  while (!(m[exitIndex].end == passes[0].leadOut->end)) {
    ++exitIndex;
  }
  ++exitIndex;
  ASSERT_EQ(m[exitIndex].kind, MoveKind::Linear);
  const double leadInHeight = passes[1].entry->end.z;
  std::vector<PathMove> between;
  for (std::size_t i = exitIndex + 1; !(m[i].end == passes[1].entry->end); ++i) {
    between.push_back(m[i]);
  }
  if (climb) {
    EXPECT_TRUE(between.empty());  // the tool is above already
  } else {
    ASSERT_EQ(between.size(), 1u);
    EXPECT_EQ(between[0].kind, MoveKind::Rapid);
    EXPECT_NEAR(planarDistance(between[0].end, {0, 0, 0}), 0.0, 1e-12);
    EXPECT_NEAR(between[0].end.z, leadInHeight + 1.5, 1e-12);
  }
  for (std::size_t i = 1; i + 1 < m.size(); ++i) {
    EXPECT_LT(m[i].end.z, p.retractHeight);
  }
}

INSTANTIATE_TEST_SUITE_P(Milling, TwoInternalPasses, ::testing::Bool());

// Outside the part the tool goes around on a circle clear of where it left
// and where it enters, never on a smaller circle than before.
TEST(ExternalTravel, AroundThePartOnGrowingCircles) {
  for (int passes = 2; passes <= 4; ++passes) {
    ToolpathInputs in = metricExternalJob();
    in.wizard.passes = passes - 1;
    in.wizard.passPercent1 = 30;
    in.wizard.passPercent2 = 60;
    in.wizard.passPercent3 = 80;
    const ToolpathParameters p = deriveToolpathParameters(in);
    SCOPED_TRACE(toolpathTrace(p));
    const RecordingSink sink = generate(p);
    const std::vector<PathMove>& m = sink.moves;
    const double cuttingTurn = -1.0;  // external climb
    double lastRadius = 0.0;
    int travelArcs = 0;
    for (std::size_t i = 1; i + 1 < m.size(); ++i) {
      const PathMove& arc = m[i];
      if (arc.kind != MoveKind::Arc || arc.turn == cuttingTurn) {
        continue;
      }
      ++travelArcs;
      const double radius = planarDistance(*arc.start, arc.centre);
      EXPECT_NEAR(planarDistance(arc.end, arc.centre), radius, 1e-9);
      EXPECT_NEAR(planarDistance(arc.centre, {0, 0, 0}), 0.0, 1e-12);
      EXPECT_GE(radius, lastRadius - 1e-9);
      lastRadius = radius;
      // Clear of the exit point before and of the entry point after.
      ASSERT_EQ(m[i - 1].kind, MoveKind::Linear);
      ASSERT_EQ(m[i + 1].kind, MoveKind::Linear);
      EXPECT_GE(radius, planarDistance(*m[i - 1].start, {0, 0, 0}) + 0.3 - 1e-9);
      EXPECT_GE(radius, planarDistance(m[i + 1].end, {0, 0, 0}) + 0.3 - 1e-9);
      EXPECT_GT(radius - p.toolRadius, p.startDiameter / 2.0);
    }
    EXPECT_EQ(travelArcs, passes - 1);
  }
}

// Whole turns with no lead arcs: the tool leaves where it entered, and a
// travel arc from a point back to itself is left out.
TEST(ExternalTravel, NoArcWhenLeavingAndEnteringAtTheSameAngle) {
  ToolpathInputs in = metricExternalJob();
  in.wizard.passes = 1;
  in.thread.length = 14.0;  // 8 whole turns of pitch 2
  ToolpathParameters p = deriveToolpathParameters(in);
  p.leadInRadius = {};
  p.leadOutRadius = {};
  p.leadDistance = 0.0;
  SCOPED_TRACE(toolpathTrace(p));
  const RecordingSink sink = generate(p);
  const std::vector<PathMove>& m = sink.moves;
  for (const PathMove& move : m) {
    if (move.kind == MoveKind::Arc) {
      EXPECT_GT(planarDistance(*move.start, move.end), 1e-5) << "arc back to its start";
    }
  }
  const std::vector<PassMotion> passes = splitPasses(m, {0, 0, 0}, -1.0);
  ASSERT_EQ(passes.size(), 2u);
  EXPECT_NEAR(planarDistance(passes[1].helix.front().start.value(), {0, 0, 0}),
              p.passDiameter[1] / 2.0 + p.toolRadius, 1e-9);
}

TEST(ProfileOffset, LowersEveryPassPointButNotApproachOrRetract) {
  ToolpathInputs in = metricInternalJob();
  in.wizard.passes = 1;
  ToolpathParameters p = deriveToolpathParameters(in);
  const RecordingSink plain = generate(p);
  p.profileOffset = 2.0;
  const RecordingSink lowered = generate(p);
  ASSERT_EQ(plain.moves.size(), lowered.moves.size());
  const std::size_t n = plain.moves.size();
  EXPECT_EQ(lowered.moves.front().end, plain.moves.front().end);
  EXPECT_EQ(lowered.moves.back().end.z, plain.moves.back().end.z);
  for (std::size_t i = 1; i + 1 < n; ++i) {
    EXPECT_EQ(lowered.moves[i].end.x, plain.moves[i].end.x);
    EXPECT_EQ(lowered.moves[i].end.y, plain.moves[i].end.y);
    EXPECT_NEAR(lowered.moves[i].end.z, plain.moves[i].end.z - 2.0, 1e-12) << "move " << i;
  }
}

struct CompensationCase {
  bool external;
  bool compensation;
  double pathRadius;  // of the single pass
  double leadGrowth;  // programmed lead radius minus designed one
};

class CompensatedRadii : public ::testing::TestWithParam<CompensationCase> {};

TEST_P(CompensatedRadii, PathOnTheContourAndLeadsOffsetByTheToolRadius) {
  const CompensationCase& c = GetParam();
  ToolpathInputs in = c.external ? metricExternalJob() : metricInternalJob();
  in.wizard.radiusCompensationSelect = c.compensation ? 1 : 0;
  const ToolpathParameters p = deriveToolpathParameters(in);
  SCOPED_TRACE(toolpathTrace(p));
  const RecordingSink sink = generate(p);
  const double turn = c.external ? -1.0 : 1.0;
  const std::vector<PassMotion> passes = splitPasses(sink.moves, {0, 0, 0}, turn);
  ASSERT_EQ(passes.size(), 1u);
  for (const PathMove& arc : passes[0].helix) {
    EXPECT_NEAR(planarDistance(arc.end, {0, 0, 0}), c.pathRadius, 1e-9);
  }
  const PathMove& entryArc = *passes[0].leadIn;
  const PathMove& exitArc = *passes[0].leadOut;
  EXPECT_NEAR(planarDistance(entryArc.end, entryArc.centre), p.leadInRadius[0] + c.leadGrowth,
              1e-9);
  EXPECT_NEAR(planarDistance(*exitArc.start, exitArc.centre), p.leadOutRadius[0] + c.leadGrowth,
              1e-9);
}

// M10 internal with a 6 mm tool; M20x2 external on 20 mm stock with an 8 mm tool.
INSTANTIATE_TEST_SUITE_P(
    Sides, CompensatedRadii,
    ::testing::Values(
        CompensationCase{false, false, 2.0, 0.0}, CompensationCase{false, true, 5.0, 3.0},
        CompensationCase{true, false, (20.0 - 2.0 * (17.0 / 24.0) * 0.866025 * 2.0) / 2.0 + 4.0,
                         0.0},
        CompensationCase{true, true, (20.0 - 2.0 * (17.0 / 24.0) * 0.866025 * 2.0) / 2.0, -4.0}));

}  // namespace
