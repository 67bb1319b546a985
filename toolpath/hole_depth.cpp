#include "toolpath/hole_depth.h"

#include <algorithm>

double toolTipBelowProgrammedPoint(const ToolpathParameters& parameters) {
  return std::max(0.0, parameters.toolPitch / 2.0 - parameters.profileOffset);
}

double minimumHoleDepth(const ToolpathParameters& parameters, double deepestZ) {
  return parameters.top - deepestZ + toolTipBelowProgrammedPoint(parameters);
}

double minimumFreeStudLength(const ToolpathParameters& parameters, double deepestZ) {
  return minimumHoleDepth(parameters, deepestZ);
}
