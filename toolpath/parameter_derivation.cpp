#include "toolpath/parameter_derivation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "toolpath/lead_design.h"
#include "toolpath/thread_geometry.h"
#include "util/units.h"

namespace {

constexpr double kFeetPerMetre = 3.280839895013124;
constexpr double kMinimumRetractClearance = 5.0;

bool nameIsBlank(const std::string& name) {
  return name.empty() || name == "-";
}

// Toward zero, and held within the range of int: a typed number of any size
// must not become undefined behaviour.
int truncatedToInt(double value) {
  if (std::isnan(value)) {
    return 0;
  }
  const double whole = std::trunc(value);
  if (whole >= static_cast<double>(std::numeric_limits<int>::max())) {
    return std::numeric_limits<int>::max();
  }
  if (whole <= static_cast<double>(std::numeric_limits<int>::min())) {
    return std::numeric_limits<int>::min();
  }
  return static_cast<int>(whole);
}

void deriveTextsAndFlags(ToolpathParameters& p, const ToolpathInputs& in) {
  const WizardToolpathValues& w = in.wizard;
  p.metricOutput = w.inchMetric != 1;
  p.unitFactor = p.metricOutput ? 1.0 : kMillimetresPerInch;
  p.postFile = w.postFile;
  p.postName = w.postName;
  p.programName = w.programName;
  p.programComment = threadmillComment(in.tool);

  p.external = !in.thread.internal;
  p.rightHand = w.rightLeftHand == 0;
  p.climb = w.upcutDowncut > 0;
  p.upCut = p.climb ? p.rightHand : !p.rightHand;
  p.stairs = w.passType > 0;
  p.radiusCompensation = w.radiusCompensationSelect == 1;
}

void deriveToolValues(ToolpathParameters& p, const ToolpathInputs& in) {
  const WizardToolpathValues& w = in.wizard;
  const ToolRecord& tool = in.tool;
  p.feedRate = tool.is_metric ? w.feedRate : w.feedRate / kFeetPerMetre;
  p.spindleSpeed = w.spindleSpeed;
  p.leadFeed = 500.0;
  p.toolNumber = truncatedToInt(w.toolNumber);
  p.diameterOffset = truncatedToInt(w.diameterOffset);
  p.lengthOffset = truncatedToInt(w.lengthOffset);
  p.fluteLength = tool.cut_length;
  p.toolDiameter = tool.dc;
  p.toolCompDiameter = tool.dc;
  p.toolPitch = tool.pitchInMm();
  p.profileOffset = tool.body_indexable ? tool.indexable_offset - p.toolPitch / 2.0 : 0.0;
  p.toolRadius = p.toolDiameter / 2.0;
  p.toolRows = p.stairs && tool.tooth_rows > 2.0 ? tool.tooth_rows : 0.0;
  const bool taperCode = isTaperPipeThreadType(tool.thread_type);
  p.taperAngle = taperCode ? pipeTaperAngleDegrees() : 0.0;
  p.gaugeData = tool.gauge_diameter > 0.0;
  p.taperTool = p.gaugeData && taperCode;
}

void derivePositions(ToolpathParameters& p, const ToolpathInputs& in) {
  const WizardToolpathValues& w = in.wizard;
  p.positionX = w.positionX * p.unitFactor;
  p.positionY = w.positionY * p.unitFactor;
  p.top = w.positionZ * p.unitFactor;
  p.retractHeight = p.top + std::max(kMinimumRetractClearance, p.toolPitch + 1.0);
  p.clearanceHeight = p.top + p.toolPitch;
  p.depth = in.thread.length;
  p.bottom = p.top - p.depth;

  p.rprg = in.thread.compensationRadius;
  p.commentRprg = in.thread.compensationRadius;
  if (p.gaugeData) {
    p.rprg = in.tool.pipe_rprg;
    p.commentRprg = in.tool.pipe_rprg;
  } else if (!p.external) {
    p.rprg = p.toolDiameter / 2.0;
  }
  if (p.commentRprg > 0.0) {
    char text[64];
    std::snprintf(text, sizeof text, " RPRG %.3f", p.commentRprg);
    p.programComment += text;
  }
}

void deriveStartAndFinish(ToolpathParameters& p, const ToolpathInputs& in) {
  const double s = in.wizard.drillHoleSize;
  const double dMajor = in.thread.nominalDiameter;
  const double tp = p.toolPitch;
  const double t = kPipeTaper;
  const double h = profileDoubleDepth(tp);
  const double g = in.thread.gaugeDiameter;
  const double gm = in.thread.gaugeFinishDiameter;
  const double la = in.thread.extLength;
  const double lb = in.thread.gaugeLength;
  const double dc = in.tool.dc;
  const double rows = in.tool.tooth_rows;

  p.finishDiameter = dMajor;
  p.finishActualDiameter = dMajor;
  p.startDiameter = s;
  if (p.taperTool && p.external) {
    p.startDiameter = (la - lb + tp) * t + g + (p.depth - la) * t;
    p.finishDiameter = (tp + p.depth) * t + (gm - lb * t);
    p.finishActualDiameter = p.finishDiameter;
    p.toolDiameter = dc - rows * tp * t;
    p.toolCompDiameter = p.toolDiameter;
  } else if (p.taperTool) {
    p.finishDiameter = g - (tp + p.depth) * t;
    p.finishActualDiameter = p.finishDiameter;
    p.toolCompDiameter = dc - rows * tp * t;
  } else if (p.gaugeData && p.external) {
    p.startDiameter = dMajor;
    p.finishDiameter = gm;
    p.finishActualDiameter = gm;
  } else if (p.gaugeData) {
    // Parallel pipe thread, internal: the nominal diameter is the finish.
  } else if (p.external) {
    p.finishDiameter = s - h;
    p.finishActualDiameter = p.finishDiameter;
  } else {
    p.finishActualDiameter = dMajor - (2.0 * p.rprg - dc);
    p.finishDiameter = p.radiusCompensation ? dMajor : p.finishActualDiameter;
    if (p.radiusCompensation) {
      p.toolCompDiameter = 2.0 * p.rprg;
    }
  }
}

void derivePasses(ToolpathParameters& p, const ToolpathInputs& in) {
  const WizardToolpathValues& w = in.wizard;
  p.passCount = std::clamp(w.passes + 1, 1, kMaxPasses);
  const double typed[] = {w.passPercent1, w.passPercent2, w.passPercent3};
  for (int i = 0; i < kMaxPasses; ++i) {
    // A rough pass beyond 100 % would cut past the finish diameter.
    p.passPercent[i] = i < p.passCount - 1 ? std::min(typed[i], 100.0) : 100.0;
  }
  const double externalSpread = p.gaugeData
                                    ? in.thread.gaugeDiameter - in.thread.gaugeFinishDiameter
                                    : profileDoubleDepth(p.toolPitch);
  for (int i = 0; i < p.passCount; ++i) {
    const double remaining = (100.0 - p.passPercent[i]) / 100.0;
    p.passDiameter[i] = p.finishDiameter - remaining * (p.finishActualDiameter - p.startDiameter);
    p.leadDiameter[i] = p.external ? p.startDiameter + remaining * externalSpread
                                   : p.finishActualDiameter -
                                         remaining * (p.finishActualDiameter - p.startDiameter);
  }
}

}  // namespace

std::string threadmillComment(const ToolRecord& tool) {
  if (nameIsBlank(tool.insert_name)) {
    return tool.body_name;
  }
  if (nameIsBlank(tool.body_name)) {
    return tool.insert_name;
  }
  return tool.body_name + " " + tool.insert_name;
}

ToolpathParameters deriveToolpathParameters(const ToolpathInputs& inputs) {
  ToolpathParameters params;
  deriveTextsAndFlags(params, inputs);
  deriveToolValues(params, inputs);
  derivePositions(params, inputs);
  deriveStartAndFinish(params, inputs);
  derivePasses(params, inputs);
  params.leadDistance = params.toolDiameter / 2.0;
  designLeads(params, inputs);
  params.toolRadius = params.toolCompDiameter / 2.0;
  return params;
}
