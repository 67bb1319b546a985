// Checks every configuration found in the configurations folder, so a new control gets
// them without new test code.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <regex>
#include <sstream>

#include "post/configuration.h"
#include "post_runner.h"
#include "postconfig/declaration_lines.h"
#include "postconfig/offset_number_declaration.h"
#include "postconfig/program_dialect_declaration.h"
#include "program_arcs.h"
#include "thread_nci.h"
#include "unusual_nci.h"

namespace {

// Wraps the configuration's onArc so that every arc block the engine hands it is held
// against the limits the configuration declares; a violation fails the whole run.
constexpr const char* kArcLimitProbe = R"LUA(
do
  local arcs = control.arcs or {}
  local maxSweep = arcs.maxSweep or 360
  local extraTurns = arcs.maxExtraTurns or 0
  local fullCircles = arcs.fullCircles ~= false
  local write = onArc
  onArc = function(arc)
    local allowed = extraTurns > 0 and (extraTurns + 1) * 360 or maxSweep
    if arc.sweep > allowed + 1e-6 then error("contract: an arc block of " .. arc.sweep .. " degrees", 0) end
    if arc.turns > extraTurns then error("contract: " .. arc.turns .. " extra turns", 0) end
    if arc.full and not fullCircles then error("contract: a full circle in one block", 0) end
    local turns = arc.sweep / 360
    if arc.full ~= (math.abs(turns - math.floor(turns + 0.5)) < 1e-6 and turns > 0.5) then
      error("contract: end point and sweep disagree about a full turn", 0)
    end
    write(arc)
  end
end
)LUA";

struct Variant {
  ThreadJob job;
  bool metric;
};

std::vector<Variant> threadVariants() {
  std::vector<Variant> variants;
  for (bool internal : {true, false}) {
    for (bool compensation : {true, false}) {
      for (bool metric : {true, false}) {
        ThreadJob job;
        job.internal = internal;
        job.compensation = compensation;
        job.climb = internal;
        job.passes = compensation ? 1 : 2;
        job.centreX = 12.5;
        job.centreY = -40.0;
        variants.push_back({job, metric});
      }
    }
  }
  return variants;
}

// Pipe threads: the helix on a cone, cut in quarter turns about centres next to the axis.
std::vector<Variant> taperVariants() {
  std::vector<Variant> variants;
  for (bool internal : {true, false}) {
    for (bool metric : {true, false}) {
      ThreadJob job;
      job.internal = internal;
      job.climb = internal;
      job.pitch = 1.814;  // 14 threads per inch, as NPT 1/2
      job.taperPerTurn = job.pitch / 32.0;
      job.depth = 7.5 * job.pitch;  // whole quarter turns, as the toolpath cuts them
      job.centreX = 12.5;
      job.centreY = -40.0;
      variants.push_back({job, metric});
    }
  }
  return variants;
}

// A control refuses an arc whose start and end lie on different circles about its centre
// (or cuts a step into the thread); the tightest limit these controls quote is LinuxCNC's
// and Grbl's 0.005 mm.
constexpr double kCircleToleranceMm = 0.005;

// F as the control applies it, brought into the plane where the thread's feeds are
// computed: planar controls run F there, composite ones along the helix.
// A control that takes F along the helix runs it on the tool centre's helix, which under
// radius compensation lies `centreRadiusShift` farther from the arc's centre than the
// programmed one.
double feedInThePlane(const ProgramArc& arc, bool composite, double centreRadiusShift) {
  if (!composite) {
    return arc.feed;
  }
  const double inPlane =
      (0.5 * (startRadius(arc) + endRadius(arc)) + centreRadiusShift) * arc.sweep;
  return arc.feed * inPlane / std::hypot(inPlane, arc.end.z - arc.start.z);
}

post::ControlSettings declaredSettings(const std::filesystem::path& configuration) {
  return post::Configuration(readText(configuration), configuration.filename().string(),
                             configuration.parent_path(), true)
      .settings();
}

// The description as the wizard's list reads it: the first "description", the text after
// the next "=" up to the line end without its last character, quotes removed, trimmed,
// cut at ";".
std::string listedDescription(const std::string& text) {
  const std::size_t word = text.find("description");
  if (word == std::string::npos) {
    return "";
  }
  const std::size_t lineEnd = text.find_first_of("\r\n", word);
  const std::size_t equals = text.find('=', word);
  if (lineEnd == std::string::npos || equals == std::string::npos || equals > lineEnd) {
    return "";
  }
  std::string value = text.substr(equals + 1, lineEnd - equals - 1);
  value = value.size() < 2 ? "" : value.substr(0, value.size() - 1);
  std::erase(value, '"');
  value = value.substr(0, value.find(';'));
  const std::size_t first = value.find_first_not_of(" \t");
  const std::size_t last = value.find_last_not_of(" \t");
  return first == std::string::npos ? "" : value.substr(first, last - first + 1);
}

// Radius compensation is switched only in straight-move blocks: G40/G41/G42 under G0/G1
// for word-address controls, RL/RR/R0 in L blocks for HEIDENHAIN. A G40 in a block
// without axis words only states the mode and switches nothing.
void expectCompensationOnStraightMovesOnly(const std::string& program) {
  const std::regex compensation(R"((^|\s)(G4[012]|RL|RR|R0)(\s|$))");
  const std::regex motion(R"((^|\s)G0?([0-3])(\s|$))");
  std::istringstream lines(program);
  std::string line;
  int modalMotion = -1;
  while (std::getline(lines, line)) {
    if (line.find('(') != std::string::npos || line.find(';') != std::string::npos) {
      continue;
    }
    std::smatch match;
    if (std::regex_search(line, match, motion)) {
      modalMotion = match[2].str()[0] - '0';
    }
    if (!std::regex_search(line, compensation) ||
        !std::regex_search(line, std::regex(R"((^|\s)[XYZ][-+.0-9])"))) {
      continue;
    }
    const bool heidenhainStraight = std::regex_search(line, std::regex(R"(^\d+ L )"));
    EXPECT_TRUE(heidenhainStraight || modalMotion == 0 || modalMotion == 1) << line;
    EXPECT_FALSE(std::regex_search(line, std::regex(R"(^\d+ C)"))) << line;
  }
}

// Before the tool moves, the program has chosen its unit; before it cuts, the spindle
// turns. Units: G20/G21, G70/G71, G700/G710, or MM/INCH in BEGIN PGM.
void expectProgramStart(const std::string& program) {
  const std::regex unit(R"((^|\s)(G20|G21|G70|G71|G700|G710|MM|INCH)(\s|$))");
  const std::regex motion(R"((^|\s)(G0?[0-3]|L|C|CP)(\s|$))");
  const std::regex feedMove(R"((^|\s)(G0?[1-3]|C|CP)(\s|$)|^\d+ L .*F\d)");
  const std::regex spindle(R"((^|\s)M0?3(\s|$))");
  bool unitChosen = false;
  bool spindleOn = false;
  std::istringstream lines(program);
  for (std::string line; std::getline(lines, line);) {
    if (line.find('(') != std::string::npos || line.find(';') != std::string::npos) {
      continue;
    }
    unitChosen = unitChosen || std::regex_search(line, unit);
    spindleOn = spindleOn || std::regex_search(line, spindle);
    if (std::regex_search(line, motion)) {
      ASSERT_TRUE(unitChosen) << "moves before choosing its unit: " << line;
    }
    if (std::regex_search(line, feedMove)) {
      ASSERT_TRUE(spindleOn) << "cuts before the spindle turns: " << line;
      return;
    }
  }
  ADD_FAILURE() << "the program never cuts";
}

// The last block ends the program the way controls require: M30/M02/M2 or END PGM,
// followed by nothing but a closing percent sign.
void expectProgramEnd(const std::string& program) {
  std::vector<std::string> lines;
  std::istringstream stream(program);
  for (std::string line; std::getline(stream, line);) {
    lines.push_back(line);
  }
  while (!lines.empty() && lines.back() == "%") {
    lines.pop_back();
  }
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(std::regex_search(lines.back(), std::regex(R"((^|\s)(M30|M02|M2|END PGM)(\s|$))")))
      << lines.back();
}

// Whether a block outside the comments holds the word.
bool containsWord(const std::string& program, const std::string& word) {
  const std::regex pattern("(^|\\s)" + word + "(\\s|$)");
  std::istringstream lines(program);
  for (std::string line; std::getline(lines, line);) {
    if (line.find('(') == std::string::npos && line.find(';') == std::string::npos &&
        std::regex_search(line, pattern)) {
      return true;
    }
  }
  return false;
}

class ConfigurationContractTest : public testing::TestWithParam<std::filesystem::path> {
 protected:
  PostResult post(const std::filesystem::path& configuration, const std::filesystem::path& nci,
                  bool metric, const std::string& outputName = "ZEM1.NC") {
    const std::filesystem::path output = folder / outputName;
    return runPostProgram({"--noeditor", "--property", "unit", metric ? "1" : "0", "--property",
                           "programName", "1001", "--property", "programComment", "CONTRACT",
                           configuration.string(), nci.string(), output.string()},
                          output);
  }

  ScratchFolder folder;
};

TEST_P(ConfigurationContractTest, DescriptionLineIsListed) {
  const std::string text = readText(GetParam());
  EXPECT_GE(text.size(), 100u);
  EXPECT_FALSE(listedDescription(text).empty());
  EXPECT_TRUE(text.starts_with("description = ")) << "the description belongs on the first line";
}

TEST_P(ConfigurationContractTest, WritesEveryThreadOrRefusesCompensationItCannotDo) {
  const bool hasCompensation = declaredSettings(GetParam()).radiusCompensation;
  for (const Variant& variant : threadVariants()) {
    SCOPED_TRACE(variant.job.name() + (variant.metric ? " mm" : " inch"));
    const std::filesystem::path nci = folder / (variant.job.name() + ".cnc");
    writeThreadNci(variant.job, nci);
    const std::string output = variant.job.name() + (variant.metric ? "_mm" : "_inch");
    const PostResult first = post(GetParam(), nci, variant.metric, output + "_first.nc");
    if (variant.job.compensation && !hasCompensation) {
      EXPECT_NE(first.exitCode, 0);
      EXPECT_FALSE(first.outputExists);
      EXPECT_NE(first.log.find("radius compensation"), std::string::npos) << first.log;
      continue;
    }
    ASSERT_EQ(first.exitCode, 0) << first.log;
    const PostResult second = post(GetParam(), nci, variant.metric, output + "_second.nc");
    EXPECT_EQ(first.output, second.output) << "output must not depend on the run";
    expectCompensationOnStraightMovesOnly(first.output);
    expectProgramStart(first.output);
    expectProgramEnd(first.output);
  }
}

// The Format Output page disables the H and D fields a control ignores, by what its
// configuration declares: the program must use exactly those numbers. Distinct numbers
// (tool 3, H17, D23) tell the words apart from the tool number.
TEST_P(ConfigurationContractTest, WritesTheOffsetNumbersItDeclares) {
  using postconfig::OffsetNumberUse;
  const std::string text = readText(GetParam());
  const postconfig::OffsetNumberUses declared = postconfig::readOffsetNumberUses(text);
  const auto written = [](OffsetNumberUse use, bool compensation) {
    return use == OffsetNumberUse::Always ||
           (use == OffsetNumberUse::WithCompensation && compensation);
  };
  for (bool compensation : {false, true}) {
    if (compensation && !declaredSettings(GetParam()).radiusCompensation) {
      continue;
    }
    ThreadJob job;
    job.compensation = compensation;
    job.toolNumber = 3;
    job.lengthOffset = 17;
    job.diameterOffset = 23;
    SCOPED_TRACE(compensation ? "with compensation" : "without compensation");
    writeThreadNci(job, folder / "offsets.cnc");
    const PostResult result = post(GetParam(), folder / "offsets.cnc", true);
    ASSERT_EQ(result.exitCode, 0) << result.log;
    EXPECT_EQ(containsWord(result.output, "H17"), written(declared.length, compensation))
        << result.output;
    EXPECT_EQ(containsWord(result.output, "D23"), written(declared.diameter, compensation))
        << result.output;
  }
}

// The words by which a program of each dialect is told from the others, as the Format
// Output page's sample of the dialect shows them: the tool's length, the compensation block
// and the program's head.
std::vector<std::regex> dialectWords(postconfig::ProgramDialect dialect) {
  using postconfig::ProgramDialect;
  const auto m = std::regex::multiline;
  switch (dialect) {
    case ProgramDialect::Fanuc:
      return {std::regex(R"(^G43 H17 )", m), std::regex(R"(^G4[12] D23 X)", m)};
    case ProgramDialect::Okuma:
      return {std::regex(R"(^G56 H17 )", m), std::regex(R"(^G4[12] D23 X)", m)};
    case ProgramDialect::Fagor:
      return {std::regex(R"(^T3 D23$)", m), std::regex(R"(^G43 Z)", m),
              std::regex(R"(^G4[12] X)", m)};
    case ProgramDialect::Sinumerik:
      return {std::regex(R"(^%_N_\w+_MPF$)", m), std::regex(R"(^D23$)", m),
              std::regex(R"(^G4[12] X)", m)};
    case ProgramDialect::Heidenhain:
      return {std::regex(R"(^0 BEGIN PGM )", m), std::regex(R"(^\d+ TOOL CALL 3 Z )", m),
              std::regex(R"(^\d+ L X\S+ Y\S+ R[LR])", m)};
    case ProgramDialect::LinuxCnc:
      return {std::regex(R"(^G43 Z)", m), std::regex(R"(^G4[12] X)", m),
              std::regex(R"(\bG91\.1\b)")};
    case ProgramDialect::Grbl:
      return {std::regex(R"(^G0 G54 X)", m), std::regex(R"(\bG91\.1\b)")};
  }
  return {};
}

// The Format Output page shows a sample in the dialect the configuration declares: the
// declaration must be there, and the program must speak it.
TEST_P(ConfigurationContractTest, WritesTheProgramDialectItDeclares) {
  const std::string text = readText(GetParam());
  ASSERT_TRUE(postconfig::declaredValue(text, "programDialect").has_value())
      << "every shipped configuration names its dialect";
  const postconfig::ProgramDialect dialect = postconfig::readProgramDialect(text);
  const bool compensation = declaredSettings(GetParam()).radiusCompensation;
  EXPECT_EQ(compensation, dialect != postconfig::ProgramDialect::Grbl);
  ThreadJob job;
  job.compensation = compensation;
  job.toolNumber = 3;
  job.lengthOffset = 17;
  job.diameterOffset = 23;
  writeThreadNci(job, folder / "dialect.cnc");
  const PostResult result = post(GetParam(), folder / "dialect.cnc", true);
  ASSERT_EQ(result.exitCode, 0) << result.log;
  for (const std::regex& words : dialectWords(dialect)) {
    EXPECT_TRUE(std::regex_search(result.output, words)) << result.output;
  }
}

TEST_P(ConfigurationContractTest, ArcsStayWithinTheDeclaredLimits) {
  for (const auto& entry : std::filesystem::directory_iterator(configurationFolder())) {
    if (entry.path().extension() == ".lua") {
      std::filesystem::copy(entry.path(), folder / entry.path().filename());
    }
  }
  const std::filesystem::path probed = folder / GetParam().filename();
  writeText(probed, readText(GetParam()) + kArcLimitProbe);
  for (const Variant& variant : threadVariants()) {
    ThreadJob job = variant.job;
    job.compensation = false;
    job.depth = 40.0;  // a long helix: 27.7 turns
    SCOPED_TRACE(job.name() + (variant.metric ? " mm" : " inch"));
    writeThreadNci(job, folder / "long.cnc");
    const PostResult result = post(probed, folder / "long.cnc", variant.metric);
    EXPECT_EQ(result.exitCode, 0) << result.log;
  }
}

TEST_P(ConfigurationContractTest, EveryRecordIsWrittenOrRefusedWithAReason) {
  for (const UnusualRecord& record : unusualRecords()) {
    SCOPED_TRACE(record.name);
    const std::filesystem::path nci = folder / (record.name + ".cnc");
    writeNciWith(record, nci);
    const PostResult result = post(GetParam(), nci, true, record.name + ".nc");
    if (record.mustRefuse) {
      EXPECT_NE(result.exitCode, 0);
    }
    if (result.exitCode == 0) {
      EXPECT_TRUE(result.outputExists);
      expectProgramEnd(result.output);
    } else {
      EXPECT_FALSE(result.outputExists);
      EXPECT_TRUE(result.log.starts_with("error: ") && result.log.size() > 20) << result.log;
    }
  }
}

// A comment as a machinist types it, in lower case and with letters beyond ASCII, reaches
// the control as text it accepts: printable ASCII in capitals.
TEST_P(ConfigurationContractTest, CommentsKeepToPrintableCapitals) {
  writeThreadNci(ThreadJob{}, folder / "job.cnc");
  const std::filesystem::path output = folder / "ZEM1.NC";
  const PostResult result =
      runPostProgram({"--property", "unit", "1", "--property", "programName", "1001", "--property",
                      "programComment", "'Gewinde f\xc3\xbcr \xc3\x96l \xe2\x80\x93 m20x1.5'",
                      GetParam().string(), (folder / "job.cnc").string(), output.string()},
                     output);
  ASSERT_EQ(result.exitCode, 0) << result.log;
  EXPECT_NE(result.output.find("GEWINDE F"), std::string::npos) << result.output;
  std::istringstream lines(result.output);
  for (std::string line; std::getline(lines, line);) {
    for (char c : line) {
      const auto byte = static_cast<unsigned char>(c);
      EXPECT_TRUE(byte == '\r' || (byte >= 0x20 && byte < 0x7f && !std::islower(byte))) << line;
    }
  }
}

// Reads every arc block back as its control runs it (for HEIDENHAIN CP from where the
// previous block left the tool) and holds it against the control's rules: start and end on
// one circle, and the job's feed in the plane within the resolution of F and within 1 %.
TEST_P(ConfigurationContractTest, ArcsStayOnTheirCirclesAndCutAtTheJobsFeed) {
  const post::ControlSettings settings = declaredSettings(GetParam());
  std::vector<Variant> variants = threadVariants();
  const std::vector<Variant> tapers = taperVariants();
  variants.insert(variants.end(), tapers.begin(), tapers.end());
  for (const Variant& variant : variants) {
    if (variant.job.compensation && !settings.radiusCompensation) {
      continue;
    }
    SCOPED_TRACE(variant.job.name() + (variant.metric ? " mm" : " inch"));
    writeThreadNci(variant.job, folder / "job.cnc");
    const PostResult result = post(GetParam(), folder / "job.cnc", variant.metric);
    ASSERT_EQ(result.exitCode, 0) << result.log;
    const double unit = variant.metric ? 1.0 : 1.0 / 25.4;
    const post::NumberFormat& feedFormat = variant.metric ? settings.feedMm : settings.feedInch;
    const double feedTolerance = 0.5 * std::pow(10.0, -feedFormat.decimals) * 1.01;
    const std::vector<ProgramArc> arcs = programArcs(result.output, variant.metric);
    ASSERT_FALSE(arcs.empty());
    for (const ProgramArc& arc : arcs) {
      EXPECT_LE(std::abs(startRadius(arc) - endRadius(arc)), kCircleToleranceMm * unit)
          << arc.block;
      // The tool stands inside the contour of a hole and outside that of a stud, on
      // the helix and on the lead arcs alike.
      const double shift = !variant.job.compensation ? 0.0
                           : variant.job.internal    ? -0.5 * variant.job.toolDiameter * unit
                                                     : 0.5 * variant.job.toolDiameter * unit;
      const double feed = feedInThePlane(arc, settings.compositeArcFeed, shift);
      const double expected =
          std::abs(feed - kThreadHelixFeed * unit) < std::abs(feed - kThreadLeadFeed * unit)
              ? kThreadHelixFeed * unit
              : kThreadLeadFeed * unit;
      // Rounded right, and to a resolution that keeps the thread's feed within 1 %.
      EXPECT_LE(std::abs(feed - expected), std::min(feedTolerance, 0.01 * expected))
          << arc.block << ": " << feed << " in the plane";
    }
  }
}

std::string configurationName(const testing::TestParamInfo<std::filesystem::path>& parameter) {
  std::string name = parameter.param.stem().string();
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) {
      c = '_';
    }
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(EveryConfiguration, ConfigurationContractTest,
                         testing::ValuesIn(allConfigurations()), configurationName);

// Controls whose manuals say F is the speed along the helix, X, Y and Z together.
TEST(ConfigurationFacts, ControlsThatRunFAlongTheHelixDeclareIt) {
  for (const char* name : {"linuxcnc.cps", "grbl.cps", "mitsubishi.cps"}) {
    EXPECT_TRUE(declaredSettings(configurationFolder() / name).compositeArcFeed) << name;
  }
}

}  // namespace
