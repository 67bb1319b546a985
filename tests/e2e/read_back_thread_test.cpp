// The posted program read back: every configuration's program of every job of the matrix
// follows the toolpath it was posted from, and on the ISO programs LinuxCNC reads the reader
// finds the tool centre LinuxCNC's own interpreter reports, radius compensation included.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>

#include "generated_thread.h"
#include "readback/path_comparison.h"
#include "readback/read_back.h"
#include "rs274_harness.h"
#include "thread_cases.h"

namespace {

const char* const kConfigurations[] = {"Brother", "Fagor 8055", "Fagor",          "FANUC",
                                       "Grbl",    "HAAS",       "HEIDENHAIN TNC", "LinuxCNC",
                                       "Mazak",   "Mitsubishi", "Okuma OSP",      "SINUMERIK 840D"};

std::vector<std::string> withCompensation(std::vector<std::string> choices, bool on) {
  // The matrix asks for compensation unless told otherwise; the last --comp counts.
  choices.insert(choices.end(), {"--comp", on ? "yes" : "no"});
  return choices;
}

// With and without radius compensation; Grbl has none, and the wizard refuses it there.
std::vector<bool> compensationsOf(const std::string& configuration) {
  if (configuration == "Grbl") {
    return {false};
  }
  return {true, false};
}

std::string readText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

readback::ToolMove toolMove(const PathMove& m) {
  readback::ToolMove move;
  move.kind = m.kind == MoveKind::Rapid    ? readback::ToolMove::Kind::Rapid
              : m.kind == MoveKind::Linear ? readback::ToolMove::Kind::Linear
                                           : readback::ToolMove::Kind::Arc;
  move.start = *m.start;
  move.end = m.end;
  move.centre = m.centre;
  move.sweepRadians = m.turn * m.sweep;
  return move;
}

class ReadBackThread : public testing::TestWithParam<ThreadCase> {};

TEST_P(ReadBackThread, EveryConfigurationFollowsTheToolpath) {
  for (const char* configuration : kConfigurations) {
    for (const bool compensation : compensationsOf(configuration)) {
      SCOPED_TRACE(std::string(configuration) + (compensation ? " with" : " without") +
                   " compensation");
      const ScratchFolder folder;
      const GeneratedThread generated =
          generateThread(configuration, withCompensation(GetParam().choices, compensation), folder);
      ASSERT_EQ(generated.run.exitCode, 0) << generated.run.err;
      const JobSummary& s = *generated.summary;
      EXPECT_TRUE(s.readBackFollows) << s.readBack;
      EXPECT_LE(s.verifiedMaxDeviationMm, s.verifiedLimitMm) << s.readBack;
      EXPECT_TRUE(s.readBack.starts_with("Read back: follows the toolpath within")) << s.readBack;
    }
  }
}

// The ISO configurations whose programs LinuxCNC's interpreter reads as they are, once the
// program number line is left out (it reads O-words as subroutine labels). Their inch
// programs carry four decimals, where LinuxCNC's stricter check of concave corners under
// compensation refuses a rounding kink at the cancel move of some jobs; only their
// millimetre programs are interpreted here.
const char* const kInterpretedConfigurations[] = {"LinuxCNC",   "FANUC",   "HAAS", "Mazak",
                                                  "Mitsubishi", "Brother", "Grbl"};

std::string withoutProgramNumber(const std::string& program) {
  std::istringstream lines(program);
  std::string kept;
  for (std::string line; std::getline(lines, line);) {
    if (!(line.size() > 1 && line[0] == 'O' && std::isdigit(static_cast<unsigned char>(line[1])))) {
      kept += line + "\n";
    }
  }
  return kept;
}

TEST_P(ReadBackThread, ReaderFindsTheToolCentreLinuxCncReports) {
  const std::vector<std::string>& choices = GetParam().choices;
  const bool inch = std::find(choices.begin(), choices.end(), "--inch") != choices.end();
  for (const char* configuration : kInterpretedConfigurations) {
    if (inch && std::string(configuration) != "LinuxCNC") {
      continue;
    }
    for (const bool compensation : compensationsOf(configuration)) {
      SCOPED_TRACE(std::string(configuration) + (compensation ? " with" : " without") +
                   " compensation");
      const ScratchFolder folder;
      const GeneratedThread generated =
          generateThread(configuration, withCompensation(GetParam().choices, compensation), folder);
      ASSERT_EQ(generated.run.exitCode, 0) << generated.run.err;
      const JobSummary& s = *generated.summary;
      const std::string program = readText(generated.program);
      {
        std::ofstream(folder.file("interpreted.ngc"), std::ios::binary)
            << withoutProgramNumber(program);
      }
      const Rs274Run run = runRs274(folder.file("interpreted.ngc"),
                                    {{kThreadmillNumber, s.compDiameter}}, folder.path());
      ASSERT_TRUE(run.accepted()) << run.errors;

      readback::ReadBackControl control;
      control.toolRadiusMm = compensation ? s.compDiameter / 2.0 : 0.0;
      std::vector<readback::ToolMove> read = readback::readToolCentrePath(program, control).moves;
      ASSERT_FALSE(read.empty());
      // The interpreter reports positions of inch programs in four decimals of an inch
      // (0.0025 mm in each coordinate).
      const double tol = s.metricOutput ? 0.001 : 0.004;
      // The interpreter starts at its origin, the reader where the program first places the
      // tool in all three axes; the reader ends where a return to the reference point (G28)
      // leaves the toolpath.
      std::vector<readback::ToolMove> interpreted;
      for (const PathMove& m : run.moves) {
        if (!interpreted.empty() || (m.start && length(*m.start - read.front().start) < tol)) {
          interpreted.push_back(toolMove(m));
        }
      }
      while (!interpreted.empty() && length(interpreted.back().end - read.back().end) > tol) {
        interpreted.pop_back();
      }
      ASSERT_FALSE(interpreted.empty()) << "the interpreter never passes the reader's ends";
      // The interpreter reports no feeds: compare the kinds of move and the path.
      for (readback::ToolMove& m : read) {
        m.feedMmPerMin = 0.0;
      }
      const readback::PathComparison comparison = readback::comparePaths(read, interpreted);
      EXPECT_LT(comparison.maxDeviationMm, tol)
          << "at line " << read[comparison.worstReadMove].line;
      EXPECT_FALSE(comparison.feed.has_value())
          << "rapid and feed differ at line " << read[comparison.feed->readMove].line;
    }
  }
}

std::string caseName(const testing::TestParamInfo<ThreadCase>& info) {
  return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Matrix, ReadBackThread, testing::ValuesIn(compensationCases()), caseName);

}  // namespace
