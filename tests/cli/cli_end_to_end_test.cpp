#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "../output/scratch_folder.h"
#include "cli_process.h"

namespace {

// An M10 x 1.5 internal thread that the shipped catalogue has threadmills for.
const std::vector<std::string> kM10 = {"--diameter", "M10",     "--pitch", "1.5",    "--length",
                                       "15",         "--drill", "8.5",     "--comp", "no"};

std::vector<std::string> with(std::vector<std::string> first,
                              const std::vector<std::string>& more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  std::size_t start = 0;
  for (auto end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
    result.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return result;
}

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(CliEndToEnd, GeneratesTheProgramAndEveryRequestedFile) {
  ScratchFolder folder;
  const auto run = runCli(with({"generate", "--program", "4711", "-o", folder.file("job.nc"),
                                "--nci", folder.file("job.cnc"), "--setup-sheet",
                                folder.file("job.html"), "--json", folder.file("job.json")},
                               kM10));

  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(run.out.empty());
  const std::string program = folder.read("job.nc");
  EXPECT_TRUE(contains(program, "O4711")) << program;
  EXPECT_FALSE(folder.read("job.cnc").empty());

  const std::string sheet = folder.read("job.html");
  // The sheet names the program as the program names itself.
  EXPECT_TRUE(contains(sheet, "<title>O4711</title>"));
  EXPECT_TRUE(contains(sheet, "<td>Thread Type</td><td>: M ( Metric )</td>"));
  EXPECT_TRUE(contains(sheet, "<td>CNC Type</td><td>: FANUC</td>"));
  EXPECT_TRUE(contains(sheet, "<p><b>Read back: follows the toolpath within 0.0")) << sheet;
  // An internal thread without compensation: the sheet says the class does
  // not change the cut.
  EXPECT_TRUE(contains(sheet, "class and fit do not change the cut")) << sheet;

  const std::string json = folder.read("job.json");
  for (const char* key : {"\"cycle_time_s\":",
                          "\"spindle_rpm\":",
                          "\"feed_rate_mm_min\":",
                          "\"rprg_mm\":",
                          "\"tool\":{\"index\":",
                          "\"product\":",
                          "\"edp\":",
                          "\"body\":",
                          "\"insert\":",
                          "\"dc_mm\":",
                          "\"comp_diameter_mm\":",
                          "\"pitch_mm\":1.5,",
                          "\"flutes\":",
                          "\"tooth_rows\":",
                          "\"thread\":{\"nominal_diameter_mm\":10,",
                          "\"depth_mm\":15,",
                          "\"internal\":true,",
                          "\"right_hand\":true,",
                          "\"climb\":true,",
                          "\"stairs\":false,",
                          "\"taper_angle_deg\":0}",
                          "\"start_diameter_mm\":8.5,",
                          "\"finish_diameter_mm\":",
                          "\"finish_actual_diameter_mm\":",
                          "\"pass_diameters_mm\":[",
                          "\"top_mm\":0,",
                          "\"position_mm\":[0,0],",
                          "\"metric_output\":true,",
                          "\"compensation\":false,",
                          "\"post\":\"FANUC\",",
                          "\"verified_max_deviation_mm\":",
                          "\"verified_limit_mm\":0.005,",
                          "\"read_back_follows\":true,",
                          "\"read_back\":\"Read back: follows the toolpath within"}) {
    EXPECT_TRUE(contains(json, key)) << key << " in " << json;
  }
}

TEST(CliEndToEnd, CustomThreadPassesAndOutputChoicesReachTheResults) {
  ScratchFolder folder;
  const auto run = runCli({"generate",
                           "--type",
                           "M Custom",
                           "--diameter",
                           "10.5",
                           "--pitch",
                           "1.5",
                           "--length",
                           "12",
                           "--drill",
                           "9",
                           "--comp",
                           "no",
                           "--passes",
                           "3",
                           "--pass1",
                           "60",
                           "--pass2",
                           "85",
                           "--post",
                           "haas",
                           "--inch",
                           "--setup-sheet",
                           folder.file("s.html"),
                           "--json",
                           folder.file("j.json")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(contains(run.out, "G20"));

  const std::string json = folder.read("j.json");
  EXPECT_TRUE(contains(json, "\"nominal_diameter_mm\":10.5,"));
  EXPECT_TRUE(contains(json, "\"pass_diameters_mm\":[9.9,10.275,10.5]"));
  EXPECT_TRUE(contains(json, "\"metric_output\":false,"));
  EXPECT_TRUE(contains(json, "\"post\":\"HAAS\""));

  const std::string sheet = folder.read("s.html");
  EXPECT_TRUE(contains(sheet, "<td>Diameter ( D )</td><td>: 10.5 mm</td>"));
  EXPECT_TRUE(contains(sheet, "<td>Number of passes</td><td>: 3</td>"));
  EXPECT_TRUE(contains(sheet, "<td>Pass 1</td><td>: 60 %</td>"));
  EXPECT_TRUE(contains(sheet, "<td>Pass 2</td><td>: 85 %</td>"));
  EXPECT_FALSE(contains(sheet, "<td>Pass 3</td>"));
}

TEST(CliEndToEnd, UnwritableOutputLeavesTheOtherFilesUntouched) {
  ScratchFolder folder;
  folder.write("j.json", "old");
  const auto run = runCli(with(
      {"generate", "--json", folder.file("j.json"), "-o", folder.file("missing/job.nc")}, kM10));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(contains(run.err, "cannot write"));
  EXPECT_EQ(folder.read("j.json"), "old");
}

TEST(CliEndToEnd, OptionOrderDoesNotChangeTheProgram) {
  const auto first = runCli(with({"generate"}, kM10));
  const auto second = runCli(with(kM10, {"generate"}));
  ASSERT_EQ(first.exitCode, 0) << first.err;
  EXPECT_FALSE(first.out.empty());
  EXPECT_EQ(first.out, second.out);
}

TEST(CliEndToEnd, InfoPrintsTheThreadInfoText) {
  const auto run = runCli(with({"generate", "--info"}, kM10));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(contains(run.err, "### Thread ###\nThread ")) << run.err;
  EXPECT_TRUE(contains(run.err, "  M10\n")) << run.err;
}

TEST(CliEndToEnd, ListsFollowTheChoices) {
  const auto types = runCli({"list", "types"});
  ASSERT_EQ(types.exitCode, 0);
  EXPECT_EQ(lines(types.out).size(), 12u);
  EXPECT_EQ(lines(types.out)[5], "NPT ( American Pipe Threads )");

  const auto posts = runCli({"list", "posts"});
  ASSERT_EQ(posts.exitCode, 0);
  EXPECT_TRUE(contains(posts.out, "\nFANUC\n"));

  const auto pitches = runCli({"list", "pitches", "--diameter", "M10"});
  EXPECT_TRUE(contains("\n" + pitches.out, "\n1.5\n"));

  // No threadmill enters a 2 mm hole: nothing is listed, and err says why.
  const auto none = runCli(with({"list", "tools"}, with(kM10, {"--drill", "2"})));
  ASSERT_EQ(none.exitCode, 0) << none.err;
  EXPECT_TRUE(none.out.empty());
  EXPECT_TRUE(contains(none.err, "drill hole of 2.00 mm")) << none.err;

  const auto tools = runCli(with({"list", "tools"}, kM10));
  ASSERT_EQ(tools.exitCode, 0) << tools.err;
  ASSERT_FALSE(lines(tools.out).empty());
  for (const auto& row : lines(tools.out)) {
    EXPECT_EQ(std::count(row.begin(), row.end(), '\t'), 9) << row;
    EXPECT_NE(row.find_first_of("0123456789"), std::string::npos);
  }
}

TEST(CliEndToEnd, ChosenThreadmillIsTheOneUsed) {
  // No threadmill enters a 2 mm hole: nothing is listed, and err says why.
  const auto none = runCli(with({"list", "tools"}, with(kM10, {"--drill", "2"})));
  ASSERT_EQ(none.exitCode, 0) << none.err;
  EXPECT_TRUE(none.out.empty());
  EXPECT_TRUE(contains(none.err, "drill hole of 2.00 mm")) << none.err;

  const auto tools = runCli(with({"list", "tools"}, kM10));
  ASSERT_GE(lines(tools.out).size(), 2u);
  const std::string second = lines(tools.out)[1];
  const std::string index = second.substr(0, second.find('\t'));

  ScratchFolder folder;
  const auto run =
      runCli(with({"generate", "--tool", index, "--json", folder.file("j.json")}, kM10));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(contains(folder.read("j.json"), "\"tool\":{\"index\":" + index + ","));
}

struct RefusalCase {
  std::vector<std::string> arguments;
  int exitCode;
  std::string message;
};

void PrintTo(const RefusalCase& c, std::ostream* out) {
  *out << c.message;
}

class CliRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(CliRefusals, PrintTheMessageAndWriteNothing) {
  ScratchFolder folder;
  folder.write("job.nc", "keep me");
  const auto run = runCli(with(GetParam().arguments, {"-o", folder.file("job.nc")}));
  EXPECT_EQ(run.exitCode, GetParam().exitCode);
  EXPECT_TRUE(contains(run.err, GetParam().message)) << run.err;
  EXPECT_EQ(folder.read("job.nc"), "keep me");
}

INSTANTIATE_TEST_SUITE_P(
    Choices, CliRefusals,
    ::testing::Values(
        RefusalCase{with({"generate"}, with(kM10, {"--length", "0 mm"})), 3,
                    "Thread length / depth ( L ) must be > 0"},
        RefusalCase{with({"generate"}, with(kM10, {"--drill", "0"})), 3,
                    "Drill hole size must be > 0"},
        RefusalCase{with({"generate"}, with(kM10, {"--drill", "12"})), 3,
                    "Hole diameter must be smaller than thread diameter"},
        RefusalCase{with({"generate", "--external"}, with(kM10, {"--drill", "9"})), 3,
                    "Stock diameter must be greater than thread diameter"},
        RefusalCase{with({"generate"}, with(kM10, {"--length", "15abc"})), 3,
                    "Length / Depth ( Lo ): \"15abc\" is not a length in mm or in"},
        RefusalCase{with({"generate"}, with(kM10, {"--fit", "150"})), 3,
                    "Fit %: \"150\" must lie between 0 and 100"},
        RefusalCase{with({"generate"}, with(kM10, {"--speed", "0"})), 3,
                    "Cutting Speed (m/min) must be > 0"},
        RefusalCase{with({"generate"}, with(kM10, {"--speed", "1e308"})), 3,
                    "Cutting Speed (m/min): \"1e308\" is not a speed in m/min"},
        RefusalCase{with({"generate"}, with(kM10, {"--passes", "3", "--pass1", "120"})), 3,
                    "Pass 1: \"120\" must be above 0 % and at most 100 %"},
        RefusalCase{with({"generate"}, with(kM10, {"--drill", "2"})), 3,
                    "No threadmill fits these choices: Every threadmill for this thread is at "
                    "least as wide as the drill hole of 2.00 mm"},
        RefusalCase{with({"generate"}, with(kM10, {"--length", "80"})), 3,
                    "No threadmill fits these choices: The longest threadmill for this thread "
                    "reaches"},
        RefusalCase{with({"generate", "--post", "FANUC"}, with(kM10, {"--program", "PART"})), 3,
                    "FANUC: a number from 1 to 9999"},
        RefusalCase{with({"generate", "--type", "Whitworth"}, kM10), 2, "no thread type"},
        RefusalCase{with({"generate", "--post", "Abacus"}, kM10), 2, "no CNC type entry"},
        RefusalCase{with({"generate", "--lang", "xx"}, kM10), 2, "unknown language code"},
        RefusalCase{{"generate", "--bogus"}, 2, "unknown option '--bogus'"}));

TEST(CliEndToEnd, PostFailureEndsWithItsMessage) {
  ScratchFolder posts;
  std::string broken = "description = \"Broken\";\n";
  broken.resize(200, '#');
  posts.write("broken.cps", broken + "\n");
  const auto run = runCli(with({"generate", "--posts", posts.path().string()}, kM10));
  EXPECT_EQ(run.exitCode, 4);
  EXPECT_TRUE(contains(run.err, "Post processor failed: Error ")) << run.err;
  // The post processor's own account of the failure follows, from its log.
  EXPECT_TRUE(contains(run.err, "broken.cps")) << run.err;
  EXPECT_TRUE(run.out.empty());
}

TEST(CliEndToEnd, FailedGenerationWritesNeitherProgramNorSetupSheet) {
  ScratchFolder folder;
  folder.write("job.nc", "keep me");
  folder.write("job.html", "keep me too");
  // A configuration the post processor refuses, after the job was generated.
  std::filesystem::create_directory(folder.path() / "Post");
  folder.write("Post/broken.cps",
               "description = \"Broken\";\n"
               "control = { name = \"Broken\", radiusCompensation = true }\n"
               "function onProgramStart(program) error(\"this control is broken\", 0) end\n");
  const auto run = runCli(with(
      {"generate"}, with(kM10, {"--posts", folder.file("Post"), "--post", "Broken", "-o",
                                folder.file("job.nc"), "--setup-sheet", folder.file("job.html")})));
  EXPECT_EQ(run.exitCode, 4) << run.err;
  EXPECT_TRUE(contains(run.err, "Post processor failed")) << run.err;
  EXPECT_TRUE(run.out.empty());
  EXPECT_EQ(folder.read("job.nc"), "keep me");
  EXPECT_EQ(folder.read("job.html"), "keep me too");
  EXPECT_FALSE(std::filesystem::exists(folder.file("job.svg")));
}

// The picture of the toolpath goes to --svg and, inline, into the setup sheet, which then
// prints without anything from elsewhere.
TEST(CliEndToEnd, PictureOfTheToolpathInItsFileAndTheSetupSheet) {
  ScratchFolder folder;
  const auto run = runCli(
      with({"generate"}, with(kM10, {"-o", folder.file("job.nc"), "--svg", folder.file("job.svg"),
                                     "--setup-sheet", folder.file("job.html")})));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string svg = folder.read("job.svg");
  EXPECT_EQ(svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\"", 0), 0u) << svg.substr(0, 80);
  EXPECT_TRUE(contains(svg, "Top view"));
  EXPECT_TRUE(contains(svg, "<polyline"));
  // In the page the svg element takes its namespace from HTML, not from a web address.
  std::string inPage = svg;
  inPage.erase(4, std::string(" xmlns=\"http://www.w3.org/2000/svg\"").size());
  EXPECT_TRUE(contains(folder.read("job.html"), inPage));
}

// A control without radius compensation is refused on the Format Output page, before
// anything is generated, with what to change.
TEST(CliEndToEnd, CompensationOnAControlWithoutItIsRefusedBeforeGeneration) {
  ScratchFolder folder;
  folder.write("job.nc", "keep me");
  const auto run = runCli(with(
      {"generate"}, with(kM10, {"--post", "Grbl", "--comp", "yes", "-o", folder.file("job.nc")})));
  EXPECT_EQ(run.exitCode, 3) << run.err;
  EXPECT_TRUE(contains(run.err,
                       "Grbl has no radius compensation (G41/G42): choose \"No ( Tool "
                       "Tip )\" for radius compensation."))
      << run.err;
  EXPECT_EQ(folder.read("job.nc"), "keep me");
}

TEST(CliEndToEnd, SettingsFileIsReadButNeverWritten) {
  ScratchFolder folder;
  const std::string settings = "# Velk Helicor settings\nm_p4_program_name=2323\n";
  folder.write("settings.conf", settings);
  const auto run = runCli(with({"generate", "--settings", folder.file("settings.conf")}, kM10));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(contains(run.out, "O2323"));
  EXPECT_EQ(folder.read("settings.conf"), settings);

  folder.write("damaged.conf", "m_p4_program_name");
  EXPECT_EQ(runCli({"generate", "--settings", folder.file("damaged.conf")}).exitCode, 2);
}

TEST(CliEndToEnd, HelpDocumentsTheOptions) {
  const auto run = runCli({"--help"});
  EXPECT_EQ(run.exitCode, 0);
  for (const char* option : {"--setup-sheet", "--json", "--settings", "--comp yes|no", "-T N"}) {
    EXPECT_TRUE(contains(run.out, option)) << option;
  }
}

// Points the user's config folder at a folder of the test while it lives.
class ConfigFolder {
 public:
  explicit ConfigFolder(const std::filesystem::path& folder) {
    if (const char* old = std::getenv("XDG_CONFIG_HOME")) {
      saved_ = old;
    }
    ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
  }
  ~ConfigFolder() {
    if (saved_) {
      ::setenv("XDG_CONFIG_HOME", saved_->c_str(), 1);
    } else {
      ::unsetenv("XDG_CONFIG_HOME");
    }
  }
  ConfigFolder(const ConfigFolder&) = delete;
  ConfigFolder& operator=(const ConfigFolder&) = delete;

 private:
  std::optional<std::string> saved_;
};

// The shipped line of one threadmill under an EDP number of the user's own.
std::string ownCopyOfShippedThreadmill(const std::string& edp, const std::string& ownEdp) {
  std::ifstream shipped(std::filesystem::path(VH_DIST_DIR) / "VelkTools.csv", std::ios::binary);
  for (std::string line; std::getline(shipped, line);) {
    const auto at = line.find(";" + edp + ";");
    if (at != std::string::npos) {
      return line.replace(at + 1, edp.size(), ownEdp) + "\n";
    }
  }
  return {};
}

TEST(CliEndToEnd, TheUsersCatalogueFilesWinUnlessDataNamesTheWholeCatalogue) {
  ScratchFolder folder;
  const ConfigFolder config(folder.path());
  const std::string own = ownCopyOfShippedThreadmill("VH1-M0100-060", "OWN-M0100-060");
  ASSERT_FALSE(own.empty());
  std::filesystem::create_directories(folder.file("Norvane/Velk Helicor Catalogue"));
  folder.write("Norvane/Velk Helicor Catalogue/CustomTools.csv", own);
  std::filesystem::create_directories(folder.file("named"));
  folder.write("named/CustomTools.csv",
               ownCopyOfShippedThreadmill("VH1-M0100-060", "NAMED-M0100-060"));
  folder.write("settings.conf", "catalogue_folder=" + folder.file("named").string() + "\n");
  const std::vector<std::string> m8 = {"list", "tools", "--diameter", "M8", "--pitch", "1"};

  const auto fromConfig = runCli(m8);
  ASSERT_EQ(fromConfig.exitCode, 0) << fromConfig.err;
  EXPECT_TRUE(contains(fromConfig.out, "OWN-M0100-060")) << fromConfig.out;
  EXPECT_TRUE(contains(fromConfig.out, "VH1-M0100-060")) << "the tool maker's file stays";

  const auto named = runCli(with(m8, {"--settings", folder.file("settings.conf")}));
  EXPECT_TRUE(contains(named.out, "NAMED-M0100-060")) << named.out;
  EXPECT_FALSE(contains(named.out, "OWN-M0100-060"));

  const auto shippedOnly = runCli(with(m8, {"--data", VH_DIST_DIR}));
  ASSERT_EQ(shippedOnly.exitCode, 0) << shippedOnly.err;
  EXPECT_FALSE(contains(shippedOnly.out, "OWN-M0100-060"));
  EXPECT_TRUE(contains(shippedOnly.out, "VH1-M0100-060"));
}

}  // namespace

namespace {

// trace prints the NCI file the generation kept, one record a line, and refuses what is no
// NCI file with the reason and where it found it.
TEST(CliTrace, PrintsTheKeptNciFileAndRefusesWhatIsNone) {
  ScratchFolder folder;
  ASSERT_EQ(runCli(with({"generate"},
                        with(kM10, {"--nci", folder.file("job.nci"), "-o", folder.file("job.nc")})))
                .exitCode,
            0);
  const auto traced = runCli({"trace", folder.file("job.nci")});
  EXPECT_EQ(traced.exitCode, 0) << traced.err;
  EXPECT_TRUE(contains(traced.out, "1033 tool T1 diameter 7.8000 mm")) << traced.out;
  EXPECT_TRUE(contains(traced.out, "110 arc ccw to (")) << traced.out;
  EXPECT_TRUE(contains(traced.out, "-- end of stream\n")) << traced.out;

  const std::string nci = folder.read("job.nci");
  folder.write("cut.nci", nci.substr(0, nci.size() / 2));
  const auto cut = runCli({"trace", folder.file("cut.nci")});
  EXPECT_EQ(cut.exitCode, 1);
  EXPECT_TRUE(contains(cut.err, "is no NCI file")) << cut.err;
  EXPECT_TRUE(contains(cut.err, "byte offset")) << cut.err;
  EXPECT_FALSE(contains(cut.out, "-- end of stream"));

  EXPECT_EQ(runCli({"trace", folder.file("job.nc")}).exitCode, 1);
  EXPECT_EQ(runCli({"trace", folder.path().string()}).exitCode, 1);
  EXPECT_EQ(runCli({"trace"}).exitCode, 2);
}

}  // namespace
