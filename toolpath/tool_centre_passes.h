#pragma once
// The passes of a job without radius compensation in the control: the
// program is the tool centre's path, and between passes the tool moves along
// the hole's axis or around the part.

#include "toolpath/pass_context.h"
#include "toolpath/toolpath_result.h"

class ToolCentrePasses {
 public:
  explicit ToolCentrePasses(const JobContext& job);

  ToolpathFailure runPass(PassContext& ctx);

 private:
  ToolpathFailure travelAroundPart(const PassGeometry& pass, const Point3& travel, double feed);
  ToolpathFailure cutHelix(const PassGeometry& pass, int passIndex);
  ToolpathFailure leaveThread(const PassGeometry& pass, int passIndex);
  Point3 lowered(const Point3& point) const { return job_.lowered(point); }

  const JobContext& job_;
  const ToolpathParameters& p_;
  const JobGeometry& g_;
  const int passes_;
  GuardedCycle& cycle_;
  // Around a part: the largest circle travelled so far, and where the last
  // pass left the part.
  double outerRadius_ = 0.0;
  Point3 exitPoint_;
};
