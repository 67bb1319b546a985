// Programs read as their controls run them: arcs and helices with their turns,
// units, incremental coordinates, and what the reader refuses rather than guess.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "readback/read_back.h"

namespace {

using readback::ToolMove;

constexpr double kPi = std::numbers::pi;

struct ReadCase {
  std::string name;
  std::string program;
  // The last move read.
  ToolMove::Kind kind;
  Point3 end;
  double sweepRadians;
  double feedMmPerMin;
};

class ProgramReading : public testing::TestWithParam<ReadCase> {};

TEST_P(ProgramReading, LastMoveAsTheControlRunsIt) {
  const ReadCase& c = GetParam();
  const auto path = readback::readToolCentrePath(c.program, {});
  ASSERT_FALSE(path.moves.empty());
  const ToolMove& last = path.moves.back();
  EXPECT_EQ(last.kind, c.kind);
  EXPECT_NEAR(last.end.x, c.end.x, 1e-9);
  EXPECT_NEAR(last.end.y, c.end.y, 1e-9);
  EXPECT_NEAR(last.end.z, c.end.z, 1e-9);
  EXPECT_NEAR(last.sweepRadians, c.sweepRadians, 1e-9);
  EXPECT_NEAR(last.feedMmPerMin, c.feedMmPerMin, 1e-9);
}

const ReadCase kReadCases[] = {
    {"HalfCircleByCentre",
     "G21 G90 G17\nG0 X0 Y0 Z5\nG1 Z0 F100\nG3 X10 Y0 I5 J0\n",
     ToolMove::Kind::Arc,
     {10, 0, 0},
     kPi,
     100},
    {"EndOnStartIsAFullCircle",
     "G21 G90\nG0 X0 Y0 Z0\nG2 X0 Y0 Z-1 I5 J0 F50\n",
     ToolMove::Kind::Arc,
     {0, 0, -1},
     -2 * kPi,
     50},
    {"LinuxCncTurnsWithP",
     "G21 G90\nG0 X0 Y0 Z0\nG3 X0 Y0 Z-3 I5 J0 P3 F80\n",
     ToolMove::Kind::Arc,
     {0, 0, -3},
     6 * kPi,
     80},
    {"SinumerikExtraTurns",
     "%_N_T1_MPF\nG710\nG0 X0 Y0 Z0\nG3 X0 Y0 Z-3 I5 J0 TURN=2 F80\n",
     ToolMove::Kind::Arc,
     {0, 0, -3},
     6 * kPi,
     80},
    {"RadiusArcShortWay",
     "G21 G90\nG0 X0 Y0 Z0\nG2 X10 Y0 R5 F60\n",
     ToolMove::Kind::Arc,
     {10, 0, 0},
     -kPi,
     60},
    {"AbsoluteCentres",
     "G21 G90 G90.1\nG0 X10 Y0 Z0\nG3 X0 Y10 I0 J0 F60\n",
     ToolMove::Kind::Arc,
     {0, 10, 0},
     kPi / 2,
     60},
    {"InchCoordinatesAndFeed",
     "G20 G90\nG0 X1 Y0 Z0\nG1 X2 F10\n",
     ToolMove::Kind::Linear,
     {50.8, 0, 0},
     0,
     254},
    {"IncrementalAndModalMotion",
     "G21 G90\nG0 X1 Y1 Z1\nG91 G1 X1 F100\nY2\n",
     ToolMove::Kind::Linear,
     {2, 3, 1},
     0,
     100},
    {"CommentsAndBlockNumbers",
     "%\nO1001 (NAME)\nN10 G21 G90 ; metric\nN20 G0 X1 Y2 Z3 (go)\nN30 X4\n",
     ToolMove::Kind::Rapid,
     {4, 2, 3},
     0,
     0},
    {"HeidenhainPolarHelix",
     "0 BEGIN PGM 1 MM\n1 L X+10 Y+0 Z+0 R0 FMAX\n2 CC X+0 Y+0\n3 CP IPA+720 IZ-2 DR+ F100\n"
     "4 END PGM 1 MM\n",
     ToolMove::Kind::Arc,
     {10, 0, -2},
     4 * kPi,
     100},
    {"HeidenhainInchFeedInTenths",
     "0 BEGIN PGM 1 INCH\n1 L X+0 Y+0 Z+0 R0 FMAX\n2 L X+1 F100\n3 END PGM 1 INCH\n",
     ToolMove::Kind::Linear,
     {25.4, 0, 0},
     0,
     254},
    {"HeidenhainFmaxOnlyForItsBlock",
     "0 BEGIN PGM 1 MM\n1 L X+0 Y+0 Z+0 R0 F300\n2 L Z+5 FMAX\n3 L IX+2\n4 END PGM 1 MM\n",
     ToolMove::Kind::Linear,
     {2, 0, 5},
     0,
     300},
    {"HeidenhainCircleAboutThePole",
     "0 BEGIN PGM 1 MM\n1 L X+5 Y+0 Z+0 R0 F300\n2 CC X+0 Y+0\n3 C X+0 Y-5 DR-\n"
     "4 END PGM 1 MM\n",
     ToolMove::Kind::Arc,
     {0, -5, 0},
     -kPi / 2,
     300},
};

INSTANTIATE_TEST_SUITE_P(Programs, ProgramReading, testing::ValuesIn(kReadCases),
                         [](const auto& param) { return param.param.name; });

struct RefusedCase {
  std::string name;
  std::string program;
  int line;  // the line the message names
  std::string_view pattern;
  std::vector<std::string> values{};  // as the program writes them
};

class RefusedProgram : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedProgram, NamesTheLineAndTheReason) {
  const RefusedCase& c = GetParam();
  const readback::ReadBackReport report = readback::readBack(c.program, {}, {ToolMove{}});
  const std::string english = report.problem.english();
  EXPECT_FALSE(report.read);
  EXPECT_FALSE(report.withinLimit());
  EXPECT_EQ(report.deviationLine, c.line) << english;
  EXPECT_EQ(report.problem.line, c.line) << english;
  EXPECT_EQ(report.problem.pattern, c.pattern) << english;
  EXPECT_EQ(report.problem.values, c.values) << english;
  EXPECT_EQ(english.find("line " + std::to_string(c.line) + ": "), 0u) << english;
  EXPECT_EQ(english.find('%'), std::string::npos) << english;
}

namespace problem = readback::problem;

const RefusedCase kRefusedCases[] = {
    {"OtherPlane", "G21\nG0 X0 Y0 Z0\nG18 G2 X1 Z1 I1 F10\n", 3, problem::kNotRead, {"G18"}},
    {"SubprogramCall", "G21\nG0 X0 Y0 Z0\nM98 P100\n", 3, problem::kSubprogramCall, {"M98"}},
    {"ArcWithoutCentre", "G21\nG0 X0 Y0 Z0\nG2 X1 Y1 F10\n", 3, problem::kArcWithoutCentre},
    {"CoordinatesWithoutMotion", "G21\nX1 Y1\n", 2, problem::kCoordinatesWithoutMotion},
    {"FeedMoveWithoutFeed", "G21\nG0 X0 Y0 Z0\nG1 X1\n", 3, problem::kFeedMoveWithoutFeed},
    {"RotaryAxis", "G21\nG0 X0 Y0 Z0 A90\n", 2, problem::kNotRead, {"A"}},
    {"UnclosedComment", "G21\n(no end\n", 2, problem::kCommentNotClosed},
    {"NotAWord", "G21\nG0 X0 Y0 Z0 #1=5\n", 2, problem::kNotAWord, {"#1=5"}},
    {"AddressWithoutNumber", "G21\nG0 X\n", 2, problem::kNoNumber, {"X"}},
    {"FractionalTurns",
     "%_N_T1_MPF\nG710\nG0 X0 Y0 Z0\nG3 X0 Y0 Z-3 I5 J0 TURN=1.5 F80\n",
     4,
     problem::kNotWholeTurns,
     {"TURN"}},
    {"RadiusTooSmall", "G21\nG0 X0 Y0 Z0\nG2 X10 Y0 R4 F10\n", 3, problem::kNoArcOfRadius},
    {"IncrementalFromNowhere", "G21 G91\nG0 X1\n", 2, problem::kIncrementalFromUnknown},
    {"CompensationOnAlongAnArc", "G21\nG0 X0 Y0 Z0\nG41 G3 X10 Y0 I5 J0 F10\n", 3,
     problem::kCompensationOnAlongArc},
    {"HeidenhainPolarLine",
     "0 BEGIN PGM 1 MM\n1 L X+0 Y+0 Z+0 FMAX\n2 LP PR+5 PA+30 F100\n",
     3,
     problem::kBlocksNotRead,
     {"LP"}},
    {"HeidenhainWithoutUnit", "0 BEGIN PGM 1\n", 1, problem::kBeginPgmWithoutUnit},
    {"HeidenhainHelixAgainstItsDirection",
     "0 BEGIN PGM 1 MM\n1 L X+5 Y+0 Z+0 F100\n2 CC X+0 Y+0\n3 CP IPA-360 IZ-1 DR+\n", 4,
     problem::kIpaAgainstDr},
    {"HeidenhainTooManyTurns",
     "0 BEGIN PGM 1 MM\n1 L X+5 Y+0 Z+0 F100\n2 CC X+0 Y+0\n3 CP IPA+720000 IZ-1 DR+\n",
     4,
     problem::kHelixTooManyTurns,
     {"1000"}},
};

INSTANTIATE_TEST_SUITE_P(Programs, RefusedProgram, testing::ValuesIn(kRefusedCases),
                         [](const auto& param) { return param.param.name; });

// Nothing to compare is no line's fault: the reason names none.
TEST(RefusedProgram, WithoutAnyMoveNamesNoLine) {
  const readback::ReadBackReport report = readback::readBack("G21 G90\nM30\n", {}, {ToolMove{}});
  EXPECT_FALSE(report.read);
  EXPECT_EQ(report.problem.line, 0);
  EXPECT_EQ(report.problem.pattern, problem::kNoMove);
  EXPECT_EQ(report.problem.english(), "the program makes no move");
}

}  // namespace
