// The depth a hole needs: the deepest programmed Z and the part of the tool
// below it, for solid and indexable threadmills.

#include "toolpath/hole_depth.h"

#include <gtest/gtest.h>

#include "job_fixtures.h"
#include "toolpath/parameter_derivation.h"

namespace {

struct TipCase {
  const char* name;
  bool indexable;
  double indexableOffset;  // from the tool's end, as the catalogue gives it
  double tipBelowProgrammedPoint;
};

void PrintTo(const TipCase& c, std::ostream* out) {
  *out << c.name;
}

class ToolTip : public ::testing::TestWithParam<TipCase> {};

TEST_P(ToolTip, ReachesBelowTheProgrammedPointByWhatTheLoweringLeaves) {
  ToolpathInputs in = metricInternalJob();  // pitch 1.5
  in.tool.body_indexable = GetParam().indexable;
  in.tool.indexable_offset = GetParam().indexableOffset;
  in.wizard.positionZ = -2.0;
  const ToolpathParameters p = deriveToolpathParameters(in);
  EXPECT_NEAR(toolTipBelowProgrammedPoint(p), GetParam().tipBelowProgrammedPoint, 1e-12);
  // From the top at -2 down to a deepest Z of -23.5, plus the tip.
  EXPECT_NEAR(minimumHoleDepth(p, -23.5), 21.5 + GetParam().tipBelowProgrammedPoint, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Threadmills, ToolTip,
    ::testing::Values(
        // The lowest tooth's flank runs half a pitch below its profile line.
        TipCase{"Solid", false, 0.0, 0.75},
        // Passes lowered by 1.5 - 0.75: the insert ends at the programmed point.
        TipCase{"IndexableLoweredPastTheTip", true, 2.25, 0.0},
        // Passes lowered by only 0.15 of the half pitch.
        TipCase{"IndexableLoweredLessThanTheTip", true, 0.9, 0.6}));

}  // namespace
