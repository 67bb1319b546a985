#pragma once
// What the passes of one toolpath run share: the parameters, the job's
// geometry, the cycle the moves go through, and where in the job a pass is.

#include <algorithm>

#include "toolpath/guarded_cycle.h"
#include "toolpath/pass_plan.h"
#include "toolpath/toolpath_levels.h"
#include "toolpath/toolpath_parameters.h"

struct JobContext {
  const ToolpathParameters& params;
  const JobGeometry& geometry;
  int passes;  // radial passes of every level
  GuardedCycle& cycle;

  // A pass point as emitted: the profile offset lowers the whole pass (not the
  // approach and retract heights).
  Point3 lowered(const Point3& point) const {
    return {point.x, point.y, point.z - params.profileOffset};
  }
};

struct PassContext {
  const ToolpathLevel& level;
  int levelIndex;
  int pass;
  double& approachHeight;  // raised by the passes of the level

  bool firstOfJob() const { return levelIndex == 0 && pass == 0; }
  bool lastOfJob(int passes) const { return level.last && pass == passes - 1; }

  // The height the pass travels at, before the profile offset; the level's
  // approach height is raised to it. Only an intermediate level of a
  // stair-wise job may travel below the level's top.
  double travelHeight(bool levels) {
    const double height =
        (levels && !firstOfJob()) ? level.travelHeight : std::max(level.travelHeight, level.zTop);
    approachHeight = std::max(approachHeight, height);
    return height;
  }
};
