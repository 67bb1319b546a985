// Threads generated end to end for LinuxCNC, from the wizard's choices through the
// toolpath and the post processor, and run through LinuxCNC's own interpreter: the control
// must accept every block, and the motion it reports must cut the thread and nothing else.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "expected_thread.h"
#include "generated_thread.h"
#include "path_checks.h"
#include "rs274_harness.h"
#include "thread_cases.h"

namespace {

struct Checked {
  const JobSummary& s;
  const ExpectedThread& e;
  const std::vector<PathMove>& moves;
  double tol;  // inch programs carry four decimals: 0.0025 mm
};

std::string at(const Point3& p) {
  return " at " + std::to_string(p.x) + " " + std::to_string(p.y) + " " + std::to_string(p.z);
}

// One pitch per turn in the direction the hand and the milling direction give, the pass
// diameter at the bottom of the helix, widening or narrowing from there along a cone.
void expectHelixOfThePass(const Checked& c, const HelixRun& h, double passDiameter) {
  const ExpectedThread& e = c.e;
  EXPECT_EQ(h.counterClockwise, e.counterClockwise);
  EXPECT_NEAR(h.pitch(), (e.upward ? 1.0 : -1.0) * e.pitch, 0.002);
  if (e.rowReach == 0.0) {
    EXPECT_NEAR(h.highest, e.helixTop, c.tol);
    EXPECT_NEAR(h.lowest, e.helixBottom, c.tol);
  }
  const Point3& bottom = e.upward ? h.start : h.end;
  const Point3& top = e.upward ? h.end : h.start;
  const double bottomRadius = planarDistance(bottom, {c.s.x, c.s.y, 0.0});
  EXPECT_NEAR(
      bottomRadius,
      passDiameter / 2.0 + e.side * e.toolRadius - e.side * e.tanTaper * (h.lowest - e.helixBottom),
      c.tol);
  EXPECT_NEAR(planarDistance(top, {c.s.x, c.s.y, 0.0}),
              bottomRadius - e.side * e.tanTaper * (h.highest - h.lowest), c.tol);
}

// Lead arcs turn with the helix and meet it along its tangent; the lead-in climbs at the
// helix's slope and starts clear of the drilled wall or of the stock.
void expectTangentLeads(const Checked& c, const HelixRun& h) {
  ASSERT_GT(h.first, 0u);
  ASSERT_LT(h.last + 1, c.moves.size());
  const PathMove& leadIn = c.moves[h.first - 1];
  const PathMove& leadOut = c.moves[h.last + 1];
  ASSERT_EQ(leadIn.kind, MoveKind::Arc);
  ASSERT_EQ(leadOut.kind, MoveKind::Arc);
  EXPECT_EQ(leadIn.turn > 0, c.e.counterClockwise);
  EXPECT_EQ(leadOut.turn > 0, c.e.counterClockwise);
  const PathMove& firstArc = c.moves[h.first];
  EXPECT_GT(dot(arcDirection(leadIn, h.start), arcDirection(firstArc, h.start)), 0.99999);
  EXPECT_GT(dot(arcDirection(leadOut, h.end), arcDirection(c.moves[h.last], h.end)), 0.99999);
  const Point3 leadInStart = *c.moves[h.first - 1].start;
  // Heights are rounded like every coordinate, which tells on the slope of a short arc.
  const double leadInLength =
      leadIn.sweep * std::hypot(leadInStart.x - leadIn.centre.x, leadInStart.y - leadIn.centre.y);
  EXPECT_NEAR(arcSlope(leadIn), arcSlope(firstArc), 0.002 + 2.0 * c.tol / leadInLength);
  const double startRadius = planarDistance(leadInStart, {c.s.x, c.s.y, 0.0});
  if (c.s.internal) {
    EXPECT_LT(startRadius + c.e.toolRadius, c.e.materialRadius(c.s, leadInStart.z));
  } else {
    EXPECT_GT(startRadius - c.e.toolRadius, c.e.materialRadius(c.s, leadInStart.z));
  }
}

// Inside the part (below its top) the tool never reaches beyond the finish contour, and
// rapids run there only on the axis of a hole (with compensation: where the tool clears
// the drilled wall) or outside the stock. Nothing goes further down than the lead ramp
// below the helix.
void expectNothingCutButTheThread(const Checked& c) {
  const JobSummary& s = c.s;
  const ExpectedThread& e = c.e;
  for (const PathSample& p : samplePath(c.moves, 0.2, 0.05)) {
    EXPECT_GE(p.at.z, e.helixBottom - e.pitch) << "below the thread" << at(p.at);
    if (p.at.z >= s.top - c.tol) {
      continue;
    }
    const double r = planarDistance(p.at, {s.x, s.y, 0.0});
    if (p.kind == MoveKind::Rapid) {
      if (s.internal) {
        const double limit = s.compensation ? e.materialRadius(s, p.at.z) - e.toolRadius : 0.0;
        EXPECT_LE(r, limit + c.tol) << "rapid off the axis" << at(p.at);
      } else {
        EXPECT_GE(r - e.toolRadius, e.materialRadius(s, p.at.z) - c.tol)
            << "rapid into the stock" << at(p.at);
      }
    } else if (s.internal) {
      EXPECT_LE(r, e.finishCentreRadius(s, p.at.z) + c.tol) << "into the wall" << at(p.at);
    } else {
      EXPECT_GE(r, e.finishCentreRadius(s, p.at.z) - c.tol) << "into the thread" << at(p.at);
    }
  }
}

class LinuxCncThread : public testing::TestWithParam<ThreadCase> {
 protected:
  ScratchFolder folder;
};

TEST_P(LinuxCncThread, ControlCutsTheThreadAndNothingElse) {
  const ThreadCase& param = GetParam();
  const GeneratedThread generated = generateLinuxCncThread(param.choices, folder);
  ASSERT_EQ(generated.run.exitCode, 0) << generated.run.err;
  const JobSummary& s = *generated.summary;
  const ExpectedThread e = expectedThread(s);
  const Rs274Run run =
      runRs274(generated.program, {{kThreadmillNumber, s.compDiameter}}, folder.path());
  ASSERT_TRUE(run.accepted()) << run.errors << "\n" << folder.read("thread.ngc");
  ASSERT_FALSE(run.moves.empty());
  const Checked c{s, e, run.moves, s.metricOutput ? 0.002 : 0.005};

  // One helix per pass, and per level when milling stair-wise.
  const std::size_t passes = s.passDiameters.size();
  const std::vector<HelixRun> found = helixRuns(run.moves, {s.x, s.y, 0.0}, 0.05);
  ASSERT_FALSE(found.empty());
  ASSERT_EQ(found.size() % passes, 0u) << found.size() << " helices for " << passes << " passes";
  if (e.rowReach == 0.0) {
    ASSERT_EQ(found.size(), passes);
  }
  double lowest = found.front().lowest;
  double reached = found.front().highest;
  for (std::size_t k = 0; k < found.size(); ++k) {
    SCOPED_TRACE("helix " + std::to_string(k));
    expectHelixOfThePass(c, found[k], s.passDiameters[k % passes]);
    expectTangentLeads(c, found[k]);
    lowest = std::min(lowest, found[k].lowest);
    reached = std::max(reached, found[k].highest + e.rowReach);
  }
  // The thread's whole length, and the finish diameter on the last pass.
  EXPECT_NEAR(lowest, e.helixBottom, c.tol);
  EXPECT_GE(reached, e.helixTop - c.tol);
  const HelixRun& last = found.back();
  EXPECT_NEAR(planarDistance(e.upward ? last.start : last.end, {s.x, s.y, 0.0}),
              e.finishCentreRadius(s, e.helixBottom), c.tol);

  expectNothingCutButTheThread(c);

  // The program rises straight above where the tool left the thread to the retract height;
  // with compensation it is switched off from there, sideways at that height.
  const std::size_t rise = run.moves.size() - (s.compensation ? 2 : 1);
  const PathMove& up = run.moves[rise];
  EXPECT_EQ(up.kind, MoveKind::Rapid);
  EXPECT_NEAR(up.end.z, e.retract, c.tol);
  const Point3 before = *run.moves[rise].start;
  EXPECT_NEAR(up.end.x, before.x, 1e-9);
  EXPECT_NEAR(up.end.y, before.y, 1e-9);
  if (s.compensation) {
    EXPECT_EQ(run.moves.back().kind, MoveKind::Rapid);
    EXPECT_NEAR(run.moves.back().end.z, e.retract, c.tol);
  }
}

std::string caseName(const testing::TestParamInfo<ThreadCase>& info) {
  return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Continuous, LinuxCncThread, testing::ValuesIn(continuousCases()),
                         caseName);
INSTANTIATE_TEST_SUITE_P(Stairs, LinuxCncThread, testing::ValuesIn(stairsCases()), caseName);
INSTANTIATE_TEST_SUITE_P(Compensation, LinuxCncThread, testing::ValuesIn(compensationCases()),
                         caseName);
INSTANTIATE_TEST_SUITE_P(Standards, LinuxCncThread, testing::ValuesIn(otherStandardCases()),
                         caseName);

}  // namespace
