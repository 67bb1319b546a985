// With radius compensation the program carries the contour and the control offsets it by
// the tool radius. LinuxCNC's interpreter reports the tool centre it computes; that must be
// the path of the same job generated without compensation, wherever the tool cuts, and the
// moves that switch compensation on and off must keep the tool clear of the part.
#include <gtest/gtest.h>

#include <algorithm>

#include "expected_thread.h"
#include "generated_thread.h"
#include "path_checks.h"
#include "rs274_harness.h"
#include "thread_cases.h"

namespace {

// Radius the control is told (tool table) less the threadmill's, in mm on the diameter.
constexpr double kWearOnDiameterMm = 0.1;

struct Program {
  GeneratedThread generated;
  Rs274Run run;
  std::vector<HelixRun> helices;
};

class CompensatedThread : public testing::TestWithParam<ThreadCase> {
 protected:
  Program interpret(const std::vector<std::string>& choices, const ScratchFolder& folder,
                    double extraDiameterMm = 0.0) {
    Program p;
    p.generated = generateLinuxCncThread(choices, folder);
    EXPECT_EQ(p.generated.run.exitCode, 0) << p.generated.run.err;
    if (!p.generated.summary) {
      return p;
    }
    const JobSummary& s = *p.generated.summary;
    p.run = runRs274(p.generated.program, {{kThreadmillNumber, s.compDiameter + extraDiameterMm}},
                     folder.path());
    EXPECT_TRUE(p.run.accepted()) << p.run.errors << "\n" << folder.read("thread.ngc");
    p.helices = helixRuns(p.run.moves, {s.x, s.y, 0.0}, 0.05);
    return p;
  }

  ScratchFolder plainFolder;
  ScratchFolder compensatedFolder;
  ScratchFolder wornFolder;
};

void expectSamePoint(const Point3& compensated, const Point3& plain, double tol,
                     const std::string& what) {
  EXPECT_NEAR(compensated.x, plain.x, tol) << what;
  EXPECT_NEAR(compensated.y, plain.y, tol) << what;
  EXPECT_NEAR(compensated.z, plain.z, tol) << what;
}

bool movesInPlane(const PathMove& move) {
  return planarDistance(*move.start, move.end) > 1e-6;
}

TEST_P(CompensatedThread, ToolCentreRunsThePathOfTheProgramWithoutCompensation) {
  const std::vector<std::string>& choices = GetParam().choices;
  std::vector<std::string> withoutCompensation = choices;
  withoutCompensation.insert(withoutCompensation.end(), {"--comp", "no"});
  const Program plain = interpret(withoutCompensation, plainFolder);
  const Program compensated = interpret(choices, compensatedFolder);
  ASSERT_TRUE(plain.run.accepted() && compensated.run.accepted());
  const JobSummary& s = *compensated.generated.summary;
  ASSERT_TRUE(s.compensation);
  const ExpectedThread e = expectedThread(s);
  // Inch programs carry four decimals (0.0025 mm); the arcs of a cone meet at slight
  // kinks, where the contours' crossing moves the joint by a few thousandths.
  const double tol = (s.metricOutput ? 0.001 : 0.003) + (s.taperAngleDeg > 0.0 ? 0.003 : 0.0);

  const std::vector<PathMove>& moves = compensated.run.moves;
  ASSERT_EQ(compensated.helices.size(), plain.helices.size());
  ASSERT_FALSE(compensated.helices.empty());
  std::vector<bool> cutting(moves.size(), false);
  for (std::size_t k = 0; k < compensated.helices.size(); ++k) {
    SCOPED_TRACE("helix " + std::to_string(k));
    const HelixRun& h = compensated.helices[k];
    const HelixRun& p = plain.helices[k];
    ASSERT_GT(h.first, 0u);
    ASSERT_LT(h.last + 1, moves.size());
    expectSamePoint(h.start, p.start, tol, "helix start");
    expectSamePoint(h.end, p.end, tol, "helix end");
    EXPECT_NEAR(h.turns, p.turns, 1e-3);

    // The lead arcs: the same circles, from the same start to the same end.
    const std::size_t leadIn = h.first - 1;
    const std::size_t leadOut = h.last + 1;
    const PathMove& plainLeadIn = plain.run.moves[p.first - 1];
    const PathMove& plainLeadOut = plain.run.moves[p.last + 1];
    expectSamePoint(*moves[leadIn].start, *plain.run.moves[p.first - 1].start, tol,
                    "lead-in start");
    expectSamePoint(moves[leadIn].centre, plainLeadIn.centre, tol, "lead-in centre");
    expectSamePoint(moves[leadOut].end, plainLeadOut.end, tol, "lead-out end");
    expectSamePoint(moves[leadOut].centre, plainLeadOut.centre, tol, "lead-out centre");
    std::fill(cutting.begin() + static_cast<long>(leadIn),
              cutting.begin() + static_cast<long>(leadOut) + 1, true);

    // The control adds no corner where it joins the way in to the lead-in, and the way
    // out to the lead-out: below the top the joins are tangent, above it the tool comes
    // straight down onto the lead-in start and goes straight up from the lead-out end.
    std::size_t before = leadIn - 1;
    while (before > 0 && !movesInPlane(moves[before])) {
      --before;
    }
    if (moves[before].end.z < s.top) {
      EXPECT_GT(dot(endDirection(moves[before]), startDirection(moves[leadIn])), 0.9999)
          << "corner before the lead-in";
    } else {
      EXPECT_NEAR(moves[before].end.x, moves[leadIn].start->x, tol);
      EXPECT_NEAR(moves[before].end.y, moves[leadIn].start->y, tol);
    }
    std::size_t after = leadOut + 1;
    while (after + 1 < moves.size() && !movesInPlane(moves[after])) {
      ++after;
    }
    if (moves[after].start->z < s.top) {
      EXPECT_GT(dot(endDirection(moves[leadOut]), startDirection(moves[after])), 0.9999)
          << "corner after the lead-out";
    } else {
      EXPECT_NEAR(moves[after].start->x, moves[leadOut].end.x, tol);
      EXPECT_NEAR(moves[after].start->y, moves[leadOut].end.y, tol);
    }
  }

  // Getting on and off the path, and from pass to pass: in the drilled hole clear of its
  // wall, outside the stock clear of it.
  for (const PathSample& sample : samplePath(moves, 0.05, 0.02)) {
    if (cutting[sample.move] || sample.at.z >= s.top - tol) {
      continue;
    }
    const double r = planarDistance(sample.at, {s.x, s.y, 0.0});
    const double material = e.materialRadius(s, sample.at.z);
    if (s.internal) {
      EXPECT_LE(r + e.toolRadius, material + tol) << "into the wall at move " << sample.move;
    } else {
      EXPECT_GE(r - e.toolRadius, material - tol) << "into the stock at move " << sample.move;
    }
  }

  // Wear entered in the tool table moves the helix by half of it on the radius.
  const Program worn = interpret(choices, wornFolder, kWearOnDiameterMm);
  ASSERT_EQ(worn.helices.size(), compensated.helices.size());
  for (std::size_t k = 0; k < worn.helices.size(); ++k) {
    const double nominal = planarDistance(compensated.helices[k].start, {s.x, s.y, 0.0});
    EXPECT_NEAR(planarDistance(worn.helices[k].start, {s.x, s.y, 0.0}),
                nominal + e.side * kWearOnDiameterMm / 2.0, tol)
        << "helix " << k;
  }
}

std::string caseName(const testing::TestParamInfo<ThreadCase>& info) {
  return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Matrix, CompensatedThread, testing::ValuesIn(compensationCases()),
                         caseName);

}  // namespace
