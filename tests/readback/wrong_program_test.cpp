// A program that does not follow its toolpath is caught, and the line that
// strays is named; the right program follows it within the rounding.
#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "readback/read_back.h"

namespace {

using readback::ToolMove;

// Down the axis, out to a 2 mm circle, two helix turns up 3 mm, back to the
// axis and up.
std::vector<ToolMove> plannedThread() {
  std::vector<ToolMove> moves(5);
  moves[0] = {ToolMove::Kind::Rapid, {0, 0, 5}, {0, 0, -10}, {}, 0, 0, 0};
  moves[1] = {ToolMove::Kind::Linear, {0, 0, -10}, {2, 0, -10}, {}, 0, 200, 0};
  moves[2] = {ToolMove::Kind::Arc,  {2, 0, -10}, {2, 0, -7}, {0, 0, 0},
              4 * std::numbers::pi, 300,         0};
  moves[3] = {ToolMove::Kind::Linear, {2, 0, -7}, {0, 0, -7}, {}, 0, 200, 0};
  moves[4] = {ToolMove::Kind::Rapid, {0, 0, -7}, {0, 0, 5}, {}, 0, 0, 0};
  return moves;
}

const char* const kIso =
    "%\n"
    "O1\n"
    "G21 G17 G40 G90 G94\n"
    "G0 X0 Y0 Z5\n"
    "Z-10\n"
    "G1 X2 F200\n"
    "G3 X2 Y0 Z-8.5 I-2 J0 F300\n"
    "X2 Y0 Z-7 I-2 J0\n"
    "G1 X0 F200\n"
    "G0 Z5\n"
    "M30\n"
    "%\n";

const char* const kHeidenhain =
    "0 BEGIN PGM 1 MM\n"
    "1 L X+0 Y+0 Z+5 R0 FMAX\n"
    "2 L Z-10 FMAX\n"
    "3 L X+2 F200\n"
    "4 CC X+0 Y+0\n"
    "5 CP IPA+720 IZ+3 DR+ F300\n"
    "6 L X+0 F200\n"
    "7 L Z+5 FMAX\n"
    "8 END PGM 1 MM\n";

TEST(WrongProgram, TheRightProgramsFollowTheToolpath) {
  for (const char* program : {kIso, kHeidenhain}) {
    const readback::ReadBackReport report = readback::readBack(program, {}, plannedThread());
    EXPECT_TRUE(report.withinLimit()) << report.problem.english() << " line "
                                      << report.deviationLine << " feed line " << report.feedLine;
    EXPECT_LT(report.maxDeviationMm, 1e-6);
  }
}

struct Fault {
  std::string name;
  const char* program;
  std::string from;
  std::string to;
  int line;        // the line named; 0 where the whole rest of the path strays
  bool feedFault;  // named as a feed, not a deviation
};

class WrongProgram : public testing::TestWithParam<Fault> {};

TEST_P(WrongProgram, IsCaughtAtItsLine) {
  const Fault& f = GetParam();
  std::string program = f.program;
  const auto at = program.find(f.from);
  ASSERT_NE(at, std::string::npos);
  program.replace(at, f.from.size(), f.to);
  const readback::ReadBackReport report = readback::readBack(program, {}, plannedThread());
  ASSERT_TRUE(report.read) << report.problem.english();
  EXPECT_FALSE(report.withinLimit());
  if (f.feedFault) {
    EXPECT_EQ(report.feedLine, f.line);
  } else {
    EXPECT_GT(report.maxDeviationMm, report.limitMm);
    if (f.line != 0) {
      EXPECT_EQ(report.deviationLine, f.line);
    }
  }
}

const Fault kFaults[] = {
    {"RoundedPole", kHeidenhain, "CC X+0 Y+0", "CC X+0.01 Y+0", 6, false},
    {"WrongCentreOffset", kIso, "Z-8.5 I-2 J0", "Z-8.5 I-2.02 J0", 7, false},
    {"IncrementalLeftOn", kIso, "G40 G90 G94\nG0 X0 Y0 Z5\n", "G40 G94\nG0 X0 Y0 Z5\nG91\n", 0,
     false},
    {"HelixTurnMissing", kIso, "X2 Y0 Z-7 I-2 J0\n", "", 0, false},
    {"RapidIntoTheCut", kIso, "G1 X2 F200", "G0 X2", 6, true},
    {"FeedOff", kIso, "F300", "F330", 7, true},
};

INSTANTIATE_TEST_SUITE_P(Faults, WrongProgram, testing::ValuesIn(kFaults),
                         [](const auto& param) { return param.param.name; });

}  // namespace
