// Whole programs compared with files checked by hand against each control's manual. After
// a deliberate change, VH_UPDATE_GOLDEN=1 rewrites them; check them again before committing.
#include <gtest/gtest.h>

#include <cstdlib>

#include "post_runner.h"
#include "thread_nci.h"

namespace {

struct Golden {
  const char* configuration;
  const char* name;
  bool internal;
  bool compensation;
  bool metric;
  bool taper = false;  // a pipe thread's cone, cut in quarter turns
};

ThreadJob jobFor(const Golden& golden) {
  ThreadJob job;
  job.internal = golden.internal;
  job.climb = golden.internal;
  job.compensation = golden.compensation;
  job.diameter = golden.internal ? 20.0 : 16.0;
  job.pitch = golden.internal ? 1.5 : 2.0;
  job.depth = golden.internal ? 10.0 : 6.0;
  job.centreX = 40.0;
  job.centreY = 25.0;
  if (golden.taper) {
    job.pitch = 1.814;  // 14 threads per inch as NPT 1/2, the radius growing by pitch / 32
    job.taperPerTurn = job.pitch / 32.0;
    job.depth = 7.5 * job.pitch;
  }
  return job;
}

class GoldenProgramTest : public testing::TestWithParam<Golden> {};

TEST_P(GoldenProgramTest, MatchesTheCheckedProgram) {
  const Golden& golden = GetParam();
  ScratchFolder folder;
  writeThreadNci(jobFor(golden), folder / "job.cnc");
  const std::filesystem::path output = folder / "job.nc";
  const PostResult result = runPostProgram(
      {"--noeditor", "--property", "unit", golden.metric ? "1" : "0", "--property", "programName",
       "'1001'", "--property", "programComment",
       golden.taper      ? "'PIPE THREAD 14 TPI INTERNAL'"
       : golden.internal ? "'M20X1.5 INTERNAL'"
                         : "'M16X2 EXTERNAL'",
       (configurationFolder() / (std::string(golden.configuration) + ".cps")).string(),
       (folder / "job.cnc").string(), output.string()},
      output);
  ASSERT_EQ(result.exitCode, 0) << result.log;

  const std::filesystem::path file =
      std::filesystem::path(VH_SOURCE_DIR) / "tests" / "post" / "golden" /
      (std::string(golden.configuration) + "_" + golden.name + ".nc");
  if (std::getenv("VH_UPDATE_GOLDEN") != nullptr) {
    writeText(file, result.output);
  }
  EXPECT_EQ(result.output, readText(file)) << file;
}

INSTANTIATE_TEST_SUITE_P(
    Golden, GoldenProgramTest,
    testing::Values(Golden{"fanuc", "internal_comp_mm", true, true, true},
                    Golden{"fanuc", "external_inch", false, false, false},
                    Golden{"haas", "internal_comp_mm", true, true, true},
                    Golden{"linuxcnc", "internal_comp_mm", true, true, true},
                    Golden{"linuxcnc", "external_inch", false, false, false},
                    Golden{"sinumerik-840d", "internal_comp_mm", true, true, true},
                    Golden{"heidenhain-tnc", "internal_comp_mm", true, true, true},
                    Golden{"heidenhain-tnc", "external_inch", false, false, false},
                    Golden{"heidenhain-tnc", "internal_taper_inch", true, false, false, true},
                    Golden{"mazak", "internal_comp_mm", true, true, true},
                    Golden{"okuma-osp", "internal_comp_mm", true, true, true},
                    Golden{"mitsubishi", "internal_comp_mm", true, true, true},
                    Golden{"fagor", "internal_comp_mm", true, true, true},
                    Golden{"fagor-8055", "internal_comp_mm", true, true, true},
                    Golden{"brother", "internal_comp_mm", true, true, true},
                    Golden{"grbl", "internal_mm", true, false, true}),
    [](const testing::TestParamInfo<Golden>& parameter) {
      std::string name = std::string(parameter.param.configuration) + "_" + parameter.param.name;
      std::replace(name.begin(), name.end(), '-', '_');
      return name;
    });

}  // namespace
