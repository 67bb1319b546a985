// Jobs the toolpath must refuse, and what reaches the sink before it does.

#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "app/language.h"
#include "job_fixtures.h"
#include "recording_sink.h"
#include "toolpath/parameter_derivation.h"
#include "toolpath/thread_mill_toolpath.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr const char* kNotANumber = "A coordinate or feed of the toolpath is not a number!";

struct RefusedJob {
  const char* name;
  std::function<void(ToolpathParameters&)> change;
  ToolpathFailure failure;
  const char* message;
  bool nothingEmitted;
};

class RefusedJobs : public ::testing::TestWithParam<RefusedJob> {};

TEST_P(RefusedJobs, EndWithTheirFailureAndNeverPassANonFiniteNumber) {
  const RefusedJob& c = GetParam();
  ToolpathParameters p = deriveToolpathParameters(metricInternalJob());
  c.change(p);
  RecordingSink sink;
  const ToolpathResult result = generateToolpath(p, sink);
  EXPECT_EQ(result.failure, c.failure);
  EXPECT_FALSE(result.succeeded());
  EXPECT_EQ(result.message(), c.message);
  EXPECT_FALSE(sink.sawNonFinite);
  if (c.nothingEmitted) {
    EXPECT_TRUE(sink.moves.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Checks, RefusedJobs,
    ::testing::Values(
        RefusedJob{"NoFinishDiameter", [](auto& p) { p.finishDiameter = 0.0; },
                   ToolpathFailure::InvalidToolDiameter, "Invalid tool diameter!", true},
        // Four passes spread from a tiny drill: the first would cut below zero.
        RefusedJob{"FirstPassBelowZero",
                   [](auto& p) {
                     p.passCount = 4;
                     p.startDiameter = 2.0;
                     p.toolDiameter = 1.0;
                   },
                   ToolpathFailure::ToolDoesNotFit, "Tool does not fit!", true},
        RefusedJob{"ToolAsWideAsTheHole", [](auto& p) { p.toolDiameter = 8.5; },
                   ToolpathFailure::ToolDoesNotFit, "Tool does not fit!", true},
        RefusedJob{"ToolCentreOnTheAxis", [](auto& p) { p.passDiameter[0] = 6.0; },
                   ToolpathFailure::ToolDoesNotFit, "Tool does not fit!", true},
        RefusedJob{"NarrowingCone", [](auto& p) { p.taperAngle = -1.0; },
                   ToolpathFailure::NegativeTaper, "The taper narrows the wrong way!", true},
        RefusedJob{"NoPitch", [](auto& p) { p.toolPitch = 0.0; }, ToolpathFailure::NoPitch,
                   "The threadmill has no pitch!", true},
        RefusedJob{"NoLength", [](auto& p) { p.depth = -1.5; }, ToolpathFailure::EmptyLevel,
                   "A pass has no helix to cut!", true},
        RefusedJob{"MoreThanAThousandTurns", [](auto& p) { p.depth = 1000.01 * 1.5 - 1.5; },
                   ToolpathFailure::TooManyTurns, "The thread needs more than 1000 helix turns!",
                   true},
        RefusedJob{"StairsBeyondAThousandLevels",
                   [](auto& p) {
                     p.toolRows = 3.0;
                     p.depth = 1.0e5;
                   },
                   ToolpathFailure::TooManyTurns, "The thread needs more than 1000 helix turns!",
                   false},
        RefusedJob{"ExternalWithoutPathRadius",
                   [](auto& p) {
                     p.external = true;
                     p.radiusCompensation = true;
                     p.passDiameter[0] = 0.0;
                   },
                   ToolpathFailure::NoPathRadius, "The tool centre would run on the thread axis!",
                   true},
        RefusedJob{"ExternalLeadNoLargerThanTheToolCompensated",
                   [](auto& p) {
                     p.external = true;
                     p.radiusCompensation = true;
                     p.leadOutRadius[0] = p.toolRadius;
                   },
                   ToolpathFailure::LeadInsideTool,
                   "A lead arc is not larger than the tool radius: choose a smaller threadmill, "
                   "or \"No ( Tool Tip )\" for radius compensation!",
                   true},
        RefusedJob{"NaNHelixFeed", [](auto& p) { p.helixFeed[0] = kNaN; },
                   ToolpathFailure::NonFiniteValue, kNotANumber, false},
        RefusedJob{"InfinitePosition", [](auto& p) { p.positionX = kInfinity; },
                   ToolpathFailure::NonFiniteValue, kNotANumber, true},
        RefusedJob{"NaNLeadSweep", [](auto& p) { p.leadInSweep[0] = kNaN; },
                   ToolpathFailure::NonFiniteValue, kNotANumber, false},
        RefusedJob{"NaNLeadFeed", [](auto& p) { p.leadFeed = kNaN; },
                   ToolpathFailure::NonFiniteValue, kNotANumber, false}),
    [](const auto& refused) { return refused.param.name; });

TEST(AcceptedLimits, ExactlyAThousandTurns) {
  ToolpathParameters p = deriveToolpathParameters(metricInternalJob());
  p.depth = 999.0 * 1.5;
  RecordingSink sink;
  EXPECT_TRUE(generateToolpath(p, sink).succeeded());
}

TEST(AcceptedLimits, NoPassesEmitsNothing) {
  ToolpathParameters p = deriveToolpathParameters(metricInternalJob());
  p.passCount = 0;
  RecordingSink sink;
  EXPECT_TRUE(generateToolpath(p, sink).succeeded());
  EXPECT_TRUE(sink.moves.empty());
}

struct RefusalCase {
  bool taperPipe;
  int refusedMove;
  ToolpathFailure failure;
};

class SinkRefusal : public ::testing::TestWithParam<RefusalCase> {};

// Moves 0-4 of a one-pass internal thread are the approach, the entry and the
// lead-in arc; move 5 is the first piece of the helix.
TEST_P(SinkRefusal, StopsAtTheRefusedMove) {
  const RefusalCase& c = GetParam();
  const ToolpathParameters p =
      deriveToolpathParameters(c.taperPipe ? taperPipeInternalJob() : metricInternalJob());
  RecordingSink sink;
  sink.refuseFromMove = c.refusedMove;
  const ToolpathResult result = generateToolpath(p, sink);
  EXPECT_EQ(result.failure, c.failure);
  EXPECT_NE(result.message(), "") << "a refused move is reported with its own reason";
  EXPECT_EQ(static_cast<int>(sink.moves.size()), c.refusedMove);
}

INSTANTIATE_TEST_SUITE_P(Moves, SinkRefusal,
                         ::testing::Values(RefusalCase{false, 0, ToolpathFailure::MoveRefused},
                                           RefusalCase{false, 3, ToolpathFailure::MoveRefused},
                                           RefusalCase{false, 4, ToolpathFailure::MoveRefused},
                                           RefusalCase{false, 5, ToolpathFailure::HelixRefused},
                                           RefusalCase{false, 7, ToolpathFailure::HelixRefused},
                                           RefusalCase{true, 5, ToolpathFailure::ConeRefused}));

// One failure, one message: each failure names its own reason, and in every
// language of the interface.
TEST(FailureMessages, EachFailureHasItsOwnTextInEveryLanguage) {
  std::set<std::string> seen;
  for (int code = static_cast<int>(ToolpathFailure::MoveRefused);
       code <= static_cast<int>(ToolpathFailure::NonFiniteValue); ++code) {
    const std::string key = ToolpathResult{static_cast<ToolpathFailure>(code)}.message();
    ASSERT_FALSE(key.empty()) << "failure " << code;
    EXPECT_TRUE(seen.insert(key).second) << "shared text: " << key;
    std::set<std::string> wordings;
    for (int language = 0; language < 12; ++language) {
      setCurrentLanguage(language);
      wordings.insert(translateText(key));
    }
    setCurrentLanguage(0);
    // Korean, Japanese and Chinese never share a sentence with a European
    // language; twelve languages give at least ten different wordings.
    EXPECT_GE(wordings.size(), 10u) << key;
  }
  EXPECT_EQ(ToolpathResult{}.message(), "");
}

}  // namespace
