// Thread programs posted with the LinuxCNC configuration, run through LinuxCNC's own
// interpreter: it must accept every block, and the helix it reports must be the thread.
#include <gtest/gtest.h>

#include <cmath>

#include "path_checks.h"
#include "post_runner.h"
#include "rs274_harness.h"
#include "thread_nci.h"

namespace {

constexpr int kToolNumber = 3;  // the tool thread_nci's programs load

struct Case {
  ThreadJob job;
  bool metric;
};

std::string caseName(const testing::TestParamInfo<Case>& parameter) {
  return parameter.param.job.name() + (parameter.param.metric ? "_mm" : "_inch");
}

std::vector<Case> threadMatrix() {
  std::vector<Case> cases;
  for (bool internal : {true, false}) {
    for (bool climb : {true, false}) {
      for (bool rightHand : {true, false}) {
        for (bool compensation : {true, false}) {
          for (bool metric : {true, false}) {
            ThreadJob job;
            job.internal = internal;
            job.climb = climb;
            job.rightHand = rightHand;
            job.compensation = compensation;
            job.passes = rightHand == climb ? 1 : 3;
            job.diameter = internal ? 20.0 : 16.0;
            job.pitch = internal ? 1.5 : 2.0;
            job.centreX = 30.0;
            job.centreY = -12.5;
            cases.push_back({job, metric});
          }
        }
      }
    }
  }
  return cases;
}

class LinuxCncThreadTest : public testing::TestWithParam<Case> {
 protected:
  PostResult post(const ThreadJob& job, bool metric) {
    writeThreadNci(job, folder / "job.cnc");
    return runPostProgram({"--noeditor", "--property", "unit", metric ? "1" : "0", "--property",
                           "programName", "1001", "--property", "programComment", "RS274",
                           (configurationFolder() / "linuxcnc.cps").string(),
                           (folder / "job.cnc").string(), program.string()},
                          program);
  }

  ScratchFolder folder;
  std::filesystem::path program = folder / "thread.ngc";
};

TEST_P(LinuxCncThreadTest, InterpreterAcceptsTheProgramAndCutsTheThread) {
  const Case& c = GetParam();
  const PostResult posted = post(c.job, c.metric);
  ASSERT_EQ(posted.exitCode, 0) << posted.log;

  const Rs274Run run = runRs274(program, {{kToolNumber, c.job.toolDiameter}}, folder.path());
  ASSERT_TRUE(run.accepted()) << run.errors << "\n" << posted.output;

  const ThreadHelix expected = expectedHelix(c.job);
  const double tolerance = c.metric ? 0.002 : 0.005;
  // One helix per pass, centred on the thread axis.
  const Point3 axis{c.job.centreX, c.job.centreY, 0.0};
  const std::vector<HelixRun> passes = helixRuns(run.moves, axis, tolerance);
  ASSERT_EQ(passes.size(), static_cast<std::size_t>(c.job.passes));
  for (const HelixRun& helix : passes) {
    EXPECT_NEAR(helix.pitch(), expected.pitch, 0.001);
    EXPECT_EQ(helix.counterClockwise, expected.counterClockwise);
    EXPECT_NEAR(helix.highest, expected.top, tolerance);
    EXPECT_NEAR(helix.lowest, expected.bottom, tolerance);
  }
  // rs274 reports the tool centre, with compensation applied when it is on; the last pass
  // cuts the thread to size.
  const double lastRadius = planarDistance(passes.back().start, axis);
  EXPECT_NEAR(lastRadius, expected.toolCentreRadius, tolerance);
  const double envelope = lastRadius + (c.job.internal ? 1.0 : -1.0) * c.job.toolDiameter / 2.0;
  EXPECT_NEAR(2.0 * envelope, c.job.diameter, 2.0 * tolerance);
}

INSTANTIATE_TEST_SUITE_P(Rs274, LinuxCncThreadTest, testing::ValuesIn(threadMatrix()), caseName);

// FANUC-style programs read the same in LinuxCNC's interpreter as long as the offset
// register numbers equal the tool number, which the test programs' do: it checks their
// arc words, full circles and block splitting as strictly as it checks its own.
struct FanucStyleCase {
  const char* configuration;
  bool internal;
  bool compensation;
  bool metric;
};

class FanucStyleRs274Test : public testing::TestWithParam<FanucStyleCase> {};

TEST_P(FanucStyleRs274Test, InterpreterCutsTheThread) {
  const FanucStyleCase& c = GetParam();
  ScratchFolder folder;
  ThreadJob job;
  job.internal = c.internal;
  job.climb = !c.internal;
  job.compensation = c.compensation;
  job.diameter = c.internal ? 24.0 : 12.0;
  job.passes = 2;
  job.centreX = -15.0;
  job.centreY = 7.5;
  writeThreadNci(job, folder / "job.cnc");
  const std::filesystem::path program = folder / "job.nc";
  const PostResult posted =
      runPostProgram({"--property", "unit", c.metric ? "1" : "0", "--property", "programName",
                      "1001", (configurationFolder() / c.configuration).string(),
                      (folder / "job.cnc").string(), program.string()},
                     program);
  ASSERT_EQ(posted.exitCode, 0) << posted.log;

  const Rs274Run run = runRs274(program, {{kToolNumber, job.toolDiameter}}, folder.path());
  ASSERT_TRUE(run.accepted()) << run.errors << "\n" << posted.output;
  const double tolerance = c.metric ? 0.002 : 0.005;
  const Point3 axis{job.centreX, job.centreY, 0.0};
  const std::vector<HelixRun> passes = helixRuns(run.moves, axis, tolerance);
  ASSERT_EQ(passes.size(), 2u);
  const ThreadHelix expected = expectedHelix(job);
  for (const HelixRun& helix : passes) {
    EXPECT_NEAR(helix.pitch(), expected.pitch, 0.001);
    EXPECT_EQ(helix.counterClockwise, expected.counterClockwise);
    EXPECT_NEAR(helix.lowest, expected.bottom, tolerance);
    EXPECT_NEAR(helix.highest, expected.top, tolerance);
  }
  EXPECT_NEAR(planarDistance(passes.back().start, axis), expected.toolCentreRadius, tolerance);
}

std::vector<FanucStyleCase> fanucStyleCases() {
  std::vector<FanucStyleCase> cases;
  for (const char* configuration :
       {"fanuc.cps", "haas.cps", "mazak.cps", "mitsubishi.cps", "brother.cps", "grbl.cps"}) {
    for (bool internal : {true, false}) {
      for (bool metric : {true, false}) {
        const bool compensation = std::string(configuration) != "grbl.cps" && internal;
        cases.push_back({configuration, internal, compensation, metric});
      }
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Rs274, FanucStyleRs274Test, testing::ValuesIn(fanucStyleCases()),
                         [](const testing::TestParamInfo<FanucStyleCase>& parameter) {
                           std::string name = parameter.param.configuration;
                           name = name.substr(0, name.find('.'));
                           return name + (parameter.param.internal ? "_internal" : "_external") +
                                  (parameter.param.compensation ? "_comp" : "") +
                                  (parameter.param.metric ? "_mm" : "_inch");
                         });

TEST(Rs274Harness, ReportsWhatTheInterpreterRefuses) {
  ScratchFolder folder;
  writeText(folder / "bad.ngc", "G21 G17 G90\nG0 X0 Y0 Z5\nG1 X10 F100\nG2 X20 Y0 I4 J0\nM2\n");
  const Rs274Run run = runRs274(folder / "bad.ngc", {}, folder.path());
  EXPECT_FALSE(run.accepted());
  EXPECT_NE(run.errors.find("Radius to end of arc differs from radius to start"), std::string::npos)
      << run.errors;
}

TEST(Rs274Harness, MeasuresAHelixInInchPrograms) {
  ScratchFolder folder;
  writeText(folder / "helix.ngc",
            "G20 G17 G90\nG0 X1 Y0 Z0\nG3 X1 Y0 Z0.5 I-1 J0 P4 F10\nG2 X0 Y1 Z0 I-1 J0\nM2\n");
  const Rs274Run run = runRs274(folder / "helix.ngc", {}, folder.path());
  ASSERT_TRUE(run.accepted()) << run.errors;
  const std::vector<HelixRun> found = helixRuns(run.moves, {0.0, 0.0, 0.0}, 1e-9);
  ASSERT_EQ(found.size(), 1u);
  const HelixRun& helix = found[0];
  EXPECT_NEAR(helix.turns, 4.0, 1e-9);
  EXPECT_NEAR(helix.pitch(), 0.125 * 25.4, 1e-6);
  EXPECT_TRUE(helix.counterClockwise);
  EXPECT_NEAR(planarDistance(helix.start, {0.0, 0.0, 0.0}), 25.4, 1e-6);
  EXPECT_NEAR(helix.highest, 0.5 * 25.4, 1e-6);
}

// The compensated entry of a small internal thread: LinuxCNC refuses it ("Arc move in
// concave corner cannot be reached by the tool without gouging"), and so does post, before
// writing anything.
TEST(Rs274Thread, SmallInternalThreadWithCompensationIsRefusedByPost) {
  ScratchFolder folder;
  ThreadJob job;
  job.compensation = true;
  job.diameter = 10.0;
  job.toolDiameter = 6.0;
  writeThreadNci(job, folder / "m10.cnc");
  const std::filesystem::path program = folder / "m10.ngc";
  const PostResult posted = runPostProgram({(configurationFolder() / "linuxcnc.cps").string(),
                                            (folder / "m10.cnc").string(), program.string()},
                                           program);
  EXPECT_NE(posted.exitCode, 0);
  EXPECT_FALSE(posted.outputExists);
  EXPECT_NE(posted.log.find("without gouging"), std::string::npos) << posted.log;
}

}  // namespace
