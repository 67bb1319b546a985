#include <gtest/gtest.h>

#include <string_view>

#include "post_runner.h"
#include "thread_nci.h"
#include "util/compact_nci_writer.h"
#include "util/handle_output_stream.h"

namespace {

using namespace std::string_view_literals;

// Runs post with the FANUC configuration (or another) on nci and looks at what is left.
class PostProgramTest : public testing::Test {
 protected:
  PostResult post(const std::filesystem::path& nci,
                  const std::filesystem::path& configuration = configurationFolder() / "fanuc.cps",
                  const std::string& programName = "1001") {
    return runPostProgram({"--noeditor", "--property", "unit", "1", "--property", "programName",
                           "'" + programName + "'", "--property", "programComment", "'M20X1.5'",
                           configuration.string(), nci.string(), output.string()},
                          output);
  }

  std::filesystem::path goodNci() {
    const std::filesystem::path nci = folder / "good.cnc";
    writeThreadNci(ThreadJob{}, nci);
    return nci;
  }

  ScratchFolder folder;
  std::filesystem::path output = folder / "ZEM1.NC";
};

TEST_F(PostProgramTest, WritesTheProgramAndSucceeds) {
  const PostResult result = post(goodNci());
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_TRUE(result.output.starts_with("%\nO1001\n(M20X1.5)\n")) << result.output;
  EXPECT_TRUE(result.output.ends_with("M30\n%\n")) << result.output;
}

TEST_F(PostProgramTest, NoSyncWritesTheSameProgramAndLeavesNoTemporaryFile) {
  const std::filesystem::path nci = goodNci();
  const std::string synced = post(nci).output;
  std::filesystem::remove(output);
  const PostResult unsynced = runPostProgram(
      {"--noeditor", "--no-sync", "--property", "unit", "1", "--property", "programName", "'1001'",
       "--property", "programComment", "'M20X1.5'", (configurationFolder() / "fanuc.cps").string(),
       nci.string(), output.string()},
      output);
  EXPECT_EQ(unsynced.exitCode, 0);
  EXPECT_EQ(unsynced.output, synced);
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    EXPECT_EQ(entry.path().string().find(".part"), std::string::npos) << entry.path();
  }
}

struct Damage {
  const char* name;
  bool fromScratch;  // replace the whole good file
  std::size_t drop;  // or drop this many bytes from its end
  std::string_view replacement;
};

class MalformedNciTest : public PostProgramTest, public testing::WithParamInterface<Damage> {};

TEST_P(MalformedNciTest, FailsWithAReasonAndWritesNothing) {
  const std::string good = readText(goodNci());
  const Damage damage = GetParam();
  std::string bad = damage.fromScratch ? "" : good.substr(0, good.size() - damage.drop);
  bad += damage.replacement;
  writeText(folder / "bad.cnc", bad);

  const PostResult result = post(folder / "bad.cnc");
  EXPECT_NE(result.exitCode, 0);
  EXPECT_FALSE(result.outputExists);
  EXPECT_TRUE(result.log.starts_with("error: ")) << result.log;
  EXPECT_NE(result.log.find("NCI"), std::string::npos) << result.log;
}

INSTANTIATE_TEST_SUITE_P(
    Post, MalformedNciTest,
    testing::Values(Damage{"empty", true, 0, ""sv},
                    Damage{"not_an_nci_file", true, 0, "G0 X0 Y0\n"sv},
                    Damage{"truncated_in_a_record", false, 7, ""sv},
                    Damage{"unknown_record_code", false, 0, "\x77\x77\x00\x00"sv},
                    Damage{"ends_inside_the_section", false, 4, ""sv},
                    Damage{"corrupt_last_record", false, 1, "\x31\x00\x00\x00\xff\xff"sv}),
    [](const testing::TestParamInfo<Damage>& parameter) { return parameter.param.name; });

TEST_F(PostProgramTest, ProgramNumberMustSuitTheControl) {
  EXPECT_TRUE(
      post(goodNci(), configurationFolder() / "fanuc.cps", "o12").output.starts_with("%\nO0012\n"));
  std::filesystem::remove(output);
  for (const char* name : {"THREAD", "10000", "0", ""}) {
    const PostResult result = post(goodNci(), configurationFolder() / "fanuc.cps", name);
    EXPECT_NE(result.exitCode, 0) << name;
    EXPECT_FALSE(result.outputExists) << name;
    EXPECT_NE(result.log.find("program number must be a whole number from 1 to 9999"),
              std::string::npos)
        << result.log;
  }
}

struct OffsetCase {
  const char* name;
  const char* configuration;
  int toolNumber;
  int lengthOffset;
  int diameterOffset;
  bool compensation;
  const char* refusal;  // nullptr: the program is written
};

class OffsetNumberTest : public PostProgramTest, public testing::WithParamInterface<OffsetCase> {};

// Register 0 holds no offset: G43 H0 drives the tool its whole length too deep, G41 D0
// cuts the contour with the tool centre, and T0 unloads the spindle.
TEST_P(OffsetNumberTest, ZeroRegistersAreRefusedWhereTheyAreUsed) {
  const OffsetCase& c = GetParam();
  ThreadJob job;
  job.toolNumber = c.toolNumber;
  job.lengthOffset = c.lengthOffset;
  job.diameterOffset = c.diameterOffset;
  job.compensation = c.compensation;
  writeThreadNci(job, folder / "job.cnc");
  const PostResult result = post(folder / "job.cnc", configurationFolder() / c.configuration);
  if (c.refusal == nullptr) {
    EXPECT_EQ(result.exitCode, 0) << result.log;
  } else {
    EXPECT_NE(result.exitCode, 0);
    EXPECT_FALSE(result.outputExists);
    EXPECT_NE(result.log.find(c.refusal), std::string::npos) << result.log;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Post, OffsetNumberTest,
    testing::Values(
        OffsetCase{"fanuc_h0", "fanuc.cps", 3, 0, 3, false, "offset number H must be above 0"},
        OffsetCase{"fanuc_d0_with_compensation", "fanuc.cps", 3, 3, 0, true,
                   "offset number D must be above 0"},
        OffsetCase{"fanuc_d0_without_compensation", "fanuc.cps", 3, 3, 0, false, nullptr},
        OffsetCase{"okuma_h0", "okuma-osp.cps", 3, 0, 3, false, "offset number H"},
        OffsetCase{"linuxcnc_offsets_are_the_loaded_tool", "linuxcnc.cps", 3, 0, 0, true, nullptr},
        OffsetCase{"sinumerik_d0", "sinumerik-840d.cps", 3, 3, 0, false,
                   "D0 switches the tool length off"},
        OffsetCase{"fagor_d0", "fagor.cps", 3, 3, 0, false, "D above 0"},
        OffsetCase{"t0_anywhere", "heidenhain-tnc.cps", 0, 3, 3, false, "no tool number"}),
    [](const testing::TestParamInfo<OffsetCase>& parameter) { return parameter.param.name; });

// A section in inches (the toolpath writes millimetres, other writers may not) comes out
// in the unit asked for.
TEST_F(PostProgramTest, InchSectionsAreConverted) {
  {
    util::FileOutputStream file(folder / "inch.cnc");
    util::CompactNCIWriter writer(&file);
    writer.beginStream();
    NCSection section;
    section.unit = kUnitInch;
    writer.defineSection(section);
    NCTool tool;
    tool.diameter = 0.25;
    tool.metric = 0;
    tool.toolNumber = 2;
    tool.lengthOffset = 2;
    tool.spindleSpeed = 1000.0;
    writer.defineTool(tool);
    writer.beginSection();
    writer.rapid({1.0, 0.5, 2.0}, 0);
    writer.linear({1.0, 0.5, -0.25}, 10.0, 0);
    writer.endSection();
    writer.endStream();
    file.close();
  }
  const std::string program = post(folder / "inch.cnc").output;
  EXPECT_NE(program.find("(T2 D6.35)"), std::string::npos) << program;
  EXPECT_NE(program.find("G00 G54 X25.4 Y12.7\nG43 H2 Z50.8 M08\nG01 Z-6.35 F254.\n"),
            std::string::npos)
      << program;
}

TEST_F(PostProgramTest, MissingNciFileFails) {
  const PostResult result = post(folder / "missing.cnc");
  EXPECT_NE(result.exitCode, 0);
  EXPECT_FALSE(result.outputExists);
  EXPECT_NE(result.log.find("missing.cnc"), std::string::npos) << result.log;
}

TEST_F(PostProgramTest, FailureLeavesAnEarlierFileUntouched) {
  writeText(output, "earlier program\n");
  writeText(folder / "bad.cnc", "nonsense");
  const PostResult result = post(folder / "bad.cnc");
  EXPECT_NE(result.exitCode, 0);
  EXPECT_EQ(result.output, "earlier program\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                          std::filesystem::directory_iterator()),
            3);  // bad.cnc, the earlier program and the log: no half-written leftovers
}

struct BrokenConfiguration {
  const char* name;
  const char* code;
  const char* expected;  // in the log
};

class BrokenConfigurationTest : public PostProgramTest,
                                public testing::WithParamInterface<BrokenConfiguration> {};

TEST_P(BrokenConfigurationTest, FailsNamingTheProblem) {
  std::filesystem::copy(configurationFolder() / "iso_milling.lua", folder / "iso_milling.lua");
  const std::filesystem::path configuration = folder / "broken.cps";
  writeText(configuration, std::string("description = \"Broken\";\n") + GetParam().code);
  const PostResult result = post(goodNci(), configuration);
  EXPECT_NE(result.exitCode, 0);
  EXPECT_FALSE(result.outputExists);
  EXPECT_NE(result.log.find(GetParam().expected), std::string::npos) << result.log;
  EXPECT_FALSE(std::filesystem::exists(folder / "escaped"));
}

INSTANTIATE_TEST_SUITE_P(
    Post, BrokenConfigurationTest,
    testing::Values(
        BrokenConfiguration{"syntax_error", "control = {\nname = 'x' 'y'\n}\n", "broken.cps:3:"},
        BrokenConfiguration{"runs_a_command", "os.execute('touch escaped')\n", "broken.cps:2:"},
        BrokenConfiguration{"opens_a_pipe", "control = {}\nio.popen('touch escaped')\n",
                            "broken.cps:3:"},
        BrokenConfiguration{"includes_outside_its_folder",
                            "local x = post.include('../../etc/passwd')\n", "broken.cps:2:"},
        BrokenConfiguration{"missing_control_table", "function onRapid() end\n",
                            "`control` is missing"},
        BrokenConfiguration{"misspelt_setting", "control = { arc = {} }\n", "control.arc"},
        BrokenConfiguration{"hook_missing", "control = {}\nfunction onRapid() end\n",
                            "onProgramStart is missing"},
        BrokenConfiguration{"error_in_a_hook",
                            "control = {}\n"
                            "local iso = post.include('iso_milling.lua')\n"
                            "iso.install {}\n"
                            "function onArc(arc) error('cannot cut ' .. arc.plane) end\n",
                            "broken.cps:5: cannot cut XY"},
        BrokenConfiguration{"writes_a_line_break",
                            "control = {}\n"
                            "local iso = post.include('iso_milling.lua')\n"
                            "iso.install { header = function(p) return { '%\\nM99' } end }\n",
                            "control character"},
        BrokenConfiguration{"line_too_long",
                            "control = { maxLineLength = 10 }\n"
                            "local iso = post.include('iso_milling.lua')\n"
                            "iso.install {}\n",
                            "longer than the 10 characters"}),
    [](const testing::TestParamInfo<BrokenConfiguration>& parameter) {
      return parameter.param.name;
    });

// The log beside an output named *.LOG would be the output itself, and the log of
// "job.nc" would replace an NCI file named "job.LOG".
TEST_F(PostProgramTest, OutputWhoseLogWouldReplaceAFileIsRefused) {
  const std::filesystem::path nci = goodNci();
  const std::filesystem::path nciNamedLikeALog = folder / "ZEM2.LOG";
  std::filesystem::copy(nci, nciNamedLikeALog);
  const std::string nciBytes = readText(nci);
  const struct {
    std::filesystem::path nci;
    std::filesystem::path output;
  } cases[] = {{nci, folder / "ZEM1.LOG"}, {nciNamedLikeALog, folder / "ZEM2.nc"}};
  for (const auto& c : cases) {
    const PostResult result = runPostProgram(
        {(configurationFolder() / "fanuc.cps").string(), c.nci.string(), c.output.string()},
        c.output);
    EXPECT_EQ(result.exitCode, 2) << c.output;
    EXPECT_EQ(readText(c.nci), nciBytes) << c.nci;
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "ZEM1.LOG"));
  EXPECT_FALSE(std::filesystem::exists(folder / "ZEM2.nc"));
}

TEST_F(PostProgramTest, BadCommandLineFailsWithoutOutput) {
  const PostResult result =
      runPostProgram({"--property", "unit", "7", (configurationFolder() / "fanuc.cps").string(),
                      goodNci().string(), output.string()},
                     output);
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_FALSE(result.outputExists);
}

}  // namespace
