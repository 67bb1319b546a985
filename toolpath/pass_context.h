#pragma once
// What the passes of one toolpath run share: the parameters, the job's
// geometry, the cycle the moves go through, and where in the job a pass is.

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
};
