// The geometry a machinist relies on, checked on the recorded motion of many
// kinds of thread.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "job_fixtures.h"
#include "path_analysis.h"
#include "recording_sink.h"
#include "toolpath/parameter_derivation.h"
#include "toolpath/thread_mill_toolpath.h"
#include "toolpath_trace.h"

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kTol = 1e-6;

struct Job {
  ToolpathParameters params;
  RecordingSink sink;
  Point3 axis;
  double cuttingTurn = 0.0;
  double hand = 0.0;
  double toolRadius = 0.0;
  double rowReach = 0.0;
  double taperSlope = 0.0;  // radius change per unit of height
  double lowest = 0.0;      // lowest height the helix must reach
};

// The finish radius of the thread at height z: a taper internal thread widens
// upward, a taper external one narrows.
double finishRadiusAt(const Job& job, double z) {
  const double rise = z - job.lowest;
  const double sign = job.params.external ? -1.0 : 1.0;
  return job.params.finishDiameter / 2.0 + sign * rise * job.taperSlope;
}

// The stock of an external taper thread narrows toward its end like the
// thread; a drilled hole is straight.
double materialRadiusAt(const Job& job, double z) {
  const double narrowing = job.params.external ? (z - job.lowest) * job.taperSlope : 0.0;
  return job.params.startDiameter / 2.0 - narrowing;
}

void runJob(Job& job, const ToolpathInputs& inputs) {
  job.params = deriveToolpathParameters(inputs);
  const ToolpathParameters& p = job.params;
  job.axis = {p.positionX, p.positionY, 0.0};
  job.cuttingTurn = (p.climb != p.external) ? 1.0 : -1.0;
  job.hand = p.rightHand ? 1.0 : -1.0;
  job.toolRadius = p.toolRadius;
  job.rowReach = p.toolRows > 0 ? (p.toolRows - 1.0) * p.toolPitch : 0.0;
  job.taperSlope = std::tan(p.taperAngle * std::numbers::pi / 180.0);
  job.lowest = p.top - p.depth - p.toolPitch;
  const ToolpathResult result = generateToolpath(p, job.sink);
  ASSERT_TRUE(result.succeeded()) << static_cast<int>(result.failure);
  ASSERT_FALSE(job.sink.sawNonFinite);
  ASSERT_FALSE(job.sink.moves.empty());
}

void expectHelixFollowsTheThread(const Job& job, const std::vector<PassMotion>& passes) {
  const double pitch = job.params.toolPitch;
  for (const PassMotion& pass : passes) {
    for (const PathMove& arc : pass.helix) {
      const double angle = turnedAngle(job.axis, *arc.start, arc.end, arc.turn);
      const double counterClockwise = arc.turn * angle;
      // One pitch per turn, rising when turning counter-clockwise for a right
      // hand thread.
      EXPECT_NEAR(arc.end.z - arc.start->z, job.hand * pitch * counterClockwise / kTwoPi, 1e-6);
    }
  }
}

void expectWholeLengthCovered(const Job& job, const std::vector<PassMotion>& passes) {
  // Heights the tool's rows sweep, from the tip to the top row.
  std::vector<std::pair<double, double>> reach;
  for (const PassMotion& pass : passes) {
    for (const PathMove& arc : pass.helix) {
      const double lo = std::min(arc.start->z, arc.end.z);
      const double hi = std::max(arc.start->z, arc.end.z);
      reach.emplace_back(lo, hi + job.rowReach);
    }
  }
  std::sort(reach.begin(), reach.end());
  ASSERT_FALSE(reach.empty());
  EXPECT_NEAR(reach.front().first, job.lowest, kTol);
  double covered = reach.front().first;
  for (const auto& [lo, hi] : reach) {
    EXPECT_LE(lo, covered + kTol) << "gap below " << lo;
    covered = std::max(covered, hi);
  }
  EXPECT_GE(covered, job.params.top - kTol);
}

void expectFinishNeverExceeded(const Job& job) {
  const ToolpathParameters& p = job.params;
  for (const PathMove& move : job.sink.moves) {
    for (const Point3& point : samplePoints(move)) {
      if (point.z >= p.top) {
        continue;  // above the part
      }
      const double radius = planarDistance(point, job.axis);
      if (p.external) {
        EXPECT_GE(radius - job.toolRadius, finishRadiusAt(job, point.z) - kTol);
      } else {
        EXPECT_LE(radius + job.toolRadius, finishRadiusAt(job, point.z) + kTol);
      }
    }
  }
}

// A straight move that touches the circle about `centre` at `touch`, moving
// in the circle's turning direction there.
void expectAlongTangent(const PathMove& line, const Point3& centre, const Point3& touch,
                        double turn) {
  ASSERT_EQ(line.kind, MoveKind::Linear);
  const Point3 from = *line.start;
  const double dx = line.end.x - from.x;
  const double dy = line.end.y - from.y;
  const double length = std::hypot(dx, dy);
  ASSERT_GT(length, 0.0);
  const double rx = touch.x - centre.x;
  const double ry = touch.y - centre.y;
  const double radius = std::hypot(rx, ry);
  const double tx = -ry / radius * turn;
  const double ty = rx / radius * turn;
  EXPECT_NEAR((dx * tx + dy * ty) / length, 1.0, 1e-9);
}

// Rapid moves inside the part's height stay in the drilled hole, or outside
// the stock, with the whole tool.
void expectRapidsClearOfMaterial(const Job& job) {
  const ToolpathParameters& p = job.params;
  for (const PathMove& move : job.sink.moves) {
    if (move.kind != MoveKind::Rapid) {
      continue;
    }
    for (const Point3& point : samplePoints(move)) {
      if (point.z >= p.top) {
        continue;
      }
      const double radius = planarDistance(point, job.axis);
      if (p.external) {
        EXPECT_GT(radius - job.toolRadius, materialRadiusAt(job, point.z));
      } else {
        EXPECT_LT(radius + job.toolRadius, materialRadiusAt(job, point.z));
      }
    }
  }
}

void expectTangentLeadsClearOfTheWall(const Job& job, const std::vector<PassMotion>& passes) {
  const ToolpathParameters& p = job.params;
  for (const PassMotion& pass : passes) {
    ASSERT_TRUE(pass.leadIn && pass.leadOut && pass.entry);
    const PathMove& in = *pass.leadIn;
    const PathMove& out = *pass.leadOut;
    EXPECT_EQ(in.turn, job.cuttingTurn);
    EXPECT_EQ(out.turn, job.cuttingTurn);
    // Tangent: the lead circle's centre lies on the line from the centre of the
    // helix arc it meets (the axis, or near it for a cone) to the joint, on the
    // same side.
    ASSERT_FALSE(pass.helix.empty());
    for (const auto& [centre, joint, helixCentre] :
         {std::tuple{in.centre, in.end, pass.helix.front().centre},
          std::tuple{out.centre, *out.start, pass.helix.back().centre}}) {
      const double ax = joint.x - helixCentre.x;
      const double ay = joint.y - helixCentre.y;
      const double cx = joint.x - centre.x;
      const double cy = joint.y - centre.y;
      EXPECT_NEAR(ax * cy - ay * cx, 0.0, 1e-6);
      EXPECT_GT(ax * cx + ay * cy, 0.0);
    }
    // Short arcs: a lead arc turned the wrong way round would sweep most of a
    // circle.
    EXPECT_LE(turnedAngle(in.centre, *in.start, in.end, in.turn), std::numbers::pi + 1e-9);
    EXPECT_LE(turnedAngle(out.centre, *out.start, out.end, out.turn), std::numbers::pi + 1e-9);
    if (p.external) {
      // Outside the stock the tool runs onto the lead-in and off the lead-out
      // along their tangents.
      expectAlongTangent(*pass.entry, in.centre, *in.start, job.cuttingTurn);
      ASSERT_TRUE(pass.exit);
      expectAlongTangent(*pass.exit, out.centre, out.end, job.cuttingTurn);
    }
    // The arc starts with the tool clear of the drilled wall or the stock.
    const double startRadius = planarDistance(*in.start, job.axis);
    const double material = materialRadiusAt(job, in.start->z);
    if (p.external) {
      EXPECT_GT(startRadius - job.toolRadius, material + 0.1);
    } else {
      EXPECT_LT(startRadius + job.toolRadius, material - 0.1);
    }
  }
}

void expectSafeApproachAndRetract(const Job& job) {
  const ToolpathParameters& p = job.params;
  const std::vector<PathMove>& moves = job.sink.moves;
  EXPECT_EQ(moves.front().kind, MoveKind::Rapid);
  EXPECT_DOUBLE_EQ(moves.front().end.z, p.retractHeight);
  const PathMove& last = moves.back();
  EXPECT_EQ(last.kind, MoveKind::Rapid);
  EXPECT_DOUBLE_EQ(last.end.z, p.retractHeight);
  EXPECT_DOUBLE_EQ(last.end.x, last.start->x);
  EXPECT_DOUBLE_EQ(last.end.y, last.start->y);
  for (const PathMove& move : moves) {
    EXPECT_LE(move.end.z, p.retractHeight + kTol);
  }
}

using MatrixCase =
    std::tuple<bool, bool, bool, int, bool>;  // external, right, climb, passes, stairs

class ThreadKinds : public ::testing::TestWithParam<MatrixCase> {};

TEST_P(ThreadKinds, MotionAMachinistCanTrust) {
  const auto [external, rightHand, climb, passes, stairs] = GetParam();
  ToolpathInputs in = external ? metricExternalJob() : metricInternalJob();
  in.wizard.rightLeftHand = rightHand ? 0 : 1;
  in.wizard.upcutDowncut = climb ? 1 : 0;
  in.wizard.passes = passes - 1;
  in.wizard.passPercent1 = 40;
  in.wizard.passPercent2 = 70;
  in.wizard.passPercent3 = 90;
  in.wizard.passType = stairs ? 1 : 0;
  in.tool.tooth_rows = stairs ? 3.0 : 1.0;
  in.wizard.positionX = 30.0;
  in.wizard.positionY = -12.0;
  in.wizard.positionZ = -4.0;

  Job job;
  runJob(job, in);
  SCOPED_TRACE(toolpathTrace(job.params));
  const std::vector<PassMotion> motion = splitPasses(job.sink.moves, job.axis, job.cuttingTurn);
  ASSERT_FALSE(motion.empty());
  if (!stairs) {
    EXPECT_EQ(static_cast<int>(motion.size()), passes);
  } else {
    EXPECT_EQ(motion.size() % passes, 0u);
    EXPECT_GT(static_cast<int>(motion.size()), passes);
  }
  expectHelixFollowsTheThread(job, motion);
  expectWholeLengthCovered(job, motion);
  expectFinishNeverExceeded(job);
  expectRapidsClearOfMaterial(job);
  expectTangentLeadsClearOfTheWall(job, motion);
  expectSafeApproachAndRetract(job);
}

INSTANTIATE_TEST_SUITE_P(Matrix, ThreadKinds,
                         ::testing::Combine(::testing::Bool(), ::testing::Bool(), ::testing::Bool(),
                                            ::testing::Values(1, 2, 3, 4), ::testing::Bool()));

// With compensation the program carries the contour and the control offsets it. The
// control switches compensation on and off along straight moves in the plane; each must
// run above the part, one tool radius and a millimetre long, in the direction of the arc
// it leads onto (or comes off), with nothing between but moves along the tool axis, so no
// control sees a corner there. In a hole compensation stays on from pass to pass, along
// moves that turn only with the cut; around a stud it is switched off and on again.
// A plain metric thread, a taper pipe thread cut continuously (its helix a cone of arcs), and
// the same stair-wise with a three-row threadmill.
enum class ThreadForm { Metric, TaperPipe, TaperPipeStairs };

class CompensatedThread
    : public ::testing::TestWithParam<std::tuple<ThreadForm, bool, bool, bool, int>> {};

Point3 planarDirection(const Point3& from, const Point3& to) {
  const double d = planarDistance(from, to);
  return {(to.x - from.x) / d, (to.y - from.y) / d, 0.0};
}

Point3 arcDirectionAt(const PathMove& arc, const Point3& at) {
  const Point3 radial = planarDirection(arc.centre, at);
  return Point3{-radial.y, radial.x, 0.0} * arc.turn;
}

double dotInPlane(const Point3& a, const Point3& b) {
  return a.x * b.x + a.y * b.y;
}

TEST_P(CompensatedThread, SwitchedAboveThePartAlongTheLeadArcs) {
  const auto [form, external, rightHand, climb, passes] = GetParam();
  ToolpathInputs in = form != ThreadForm::Metric ? taperPipeInternalJob()
                      : external                 ? metricExternalJob()
                                                 : metricInternalJob();
  in.thread.internal = !external;
  in.wizard.passType = form == ThreadForm::TaperPipeStairs ? 1 : 0;
  in.wizard.radiusCompensationSelect = 1;
  in.wizard.rightLeftHand = rightHand ? 0 : 1;
  in.wizard.upcutDowncut = climb ? 1 : 0;
  in.wizard.passes = passes - 1;
  in.wizard.passPercent1 = 60;
  in.wizard.passPercent2 = 85;
  Job job;
  runJob(job, in);
  SCOPED_TRACE(toolpathTrace(job.params));
  const std::vector<PathMove>& moves = job.sink.moves;
  const double switchLength = job.toolRadius + 1.0;
  int switchedOn = 0;
  int switchedOff = 0;
  for (std::size_t i = 1; i < moves.size(); ++i) {
    const PathMove& move = moves[i];
    const bool on = move.flags != 0 && moves[i - 1].flags == 0;
    const bool off = move.flags == 0 && moves[i - 1].flags != 0;
    if (!on && !off) {
      if (move.flags != 0 && move.kind == MoveKind::Arc) {
        EXPECT_EQ(move.turn, job.cuttingTurn) << "compensated arc against the cut, move " << i;
      }
      continue;
    }
    SCOPED_TRACE("move " + std::to_string(i));
    ASSERT_NE(move.kind, MoveKind::Arc);
    EXPECT_GE(move.end.z, job.params.top);
    EXPECT_EQ(move.start->z, move.end.z);
    EXPECT_NEAR(planarDistance(*move.start, move.end), switchLength, 1e-9);
    const Point3 direction = planarDirection(*move.start, move.end);
    if (on) {
      ++switchedOn;
      std::size_t next = i + 1;
      while (next < moves.size() && moves[next].kind != MoveKind::Arc) {
        EXPECT_NEAR(planarDistance(moves[next].end, move.end), 0.0, 1e-12) << "off the axis";
        ++next;
      }
      ASSERT_LT(next, moves.size());
      EXPECT_NEAR(dotInPlane(direction, arcDirectionAt(moves[next], *moves[next].start)), 1.0,
                  1e-9);
    } else {
      ++switchedOff;
      std::size_t last = i - 1;
      while (last > 0 && moves[last].kind != MoveKind::Arc) {
        EXPECT_NEAR(planarDistance(moves[last].end, *move.start), 0.0, 1e-12);
        --last;
      }
      EXPECT_NEAR(dotInPlane(direction, arcDirectionAt(moves[last], moves[last].end)), 1.0, 1e-9);
    }
  }
  const std::vector<PassMotion> motion = splitPasses(moves, job.axis, job.cuttingTurn);
  // Around a stud once per pass (and level), in a hole once for the whole job.
  EXPECT_EQ(switchedOn, external ? static_cast<int>(motion.size()) : 1);
  EXPECT_EQ(switchedOff, switchedOn);
  EXPECT_EQ(moves.back().flags, 0);
  if (form != ThreadForm::Metric) {
    return;
  }

  // The contour of the helix is the thread itself.
  ASSERT_EQ(static_cast<int>(motion.size()), passes);
  for (int k = 0; k < passes; ++k) {
    for (const PathMove& arc : motion[static_cast<std::size_t>(k)].helix) {
      EXPECT_NEAR(planarDistance(arc.end, job.axis), job.params.passDiameter[k] / 2.0, 1e-9);
      EXPECT_NE(arc.flags, 0);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(KindsHandsAndDirections, CompensatedThread,
                         ::testing::Combine(::testing::Values(ThreadForm::Metric,
                                                              ThreadForm::TaperPipe,
                                                              ThreadForm::TaperPipeStairs),
                                            ::testing::Bool(), ::testing::Bool(), ::testing::Bool(),
                                            ::testing::Values(1, 3)));

// A taper pipe thread: the helix becomes a cone of arcs that follows the
// taper, inside and outside, in both pass types.
class TaperPipeThread : public ::testing::TestWithParam<std::tuple<bool, bool, bool>> {};

TEST_P(TaperPipeThread, ConeFollowsTheTaper) {
  const auto [external, stairs, climb] = GetParam();
  ToolpathInputs in = taperPipeInternalJob();
  in.thread.internal = !external;
  in.wizard.passType = stairs ? 1 : 0;
  in.wizard.upcutDowncut = climb ? 1 : 0;
  Job job;
  runJob(job, in);
  SCOPED_TRACE(toolpathTrace(job.params));
  const std::vector<PassMotion> motion = splitPasses(job.sink.moves, job.axis, job.cuttingTurn);
  ASSERT_FALSE(motion.empty());
  expectHelixFollowsTheThread(job, motion);
  expectWholeLengthCovered(job, motion);
  expectRapidsClearOfMaterial(job);
  expectTangentLeadsClearOfTheWall(job, motion);
  expectSafeApproachAndRetract(job);
  // Arc ends lie on the cone, and no arc bulges into the thread by more than
  // a hundredth of a millimetre.
  const double inward = external ? -1.0 : 1.0;  // tool edge toward the material
  for (const PassMotion& pass : motion) {
    for (const PathMove& arc : pass.helix) {
      for (const Point3& point : samplePoints(arc)) {
        const double edge = planarDistance(point, job.axis) + inward * job.toolRadius;
        EXPECT_LE(inward * (edge - finishRadiusAt(job, point.z)), 0.01);
      }
      const double endEdge = planarDistance(arc.end, job.axis) + inward * job.toolRadius;
      EXPECT_NEAR(endEdge, finishRadiusAt(job, arc.end.z), 1e-6);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(PipeThreads, TaperPipeThread,
                         ::testing::Combine(::testing::Bool(), ::testing::Bool(),
                                            ::testing::Bool()));

}  // namespace
