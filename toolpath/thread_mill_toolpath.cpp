#include "toolpath/thread_mill_toolpath.h"

#include <algorithm>

#include "toolpath/compensated_passes.h"
#include "toolpath/guarded_cycle.h"
#include "toolpath/pass_context.h"
#include "toolpath/pass_plan.h"
#include "toolpath/tool_centre_passes.h"
#include "toolpath/toolpath_levels.h"

namespace {

// Stair-wise levels beyond this many are taken for a typing error, like a
// helix of more than 1000 turns.
constexpr int kMaxLevels = 1000;

class ThreadMillToolpath {
 public:
  ThreadMillToolpath(const ToolpathParameters& params, util::NCStream& sink)
      : p_(params),
        g_(jobGeometry(params)),
        passes_(std::clamp(params.passCount, 0, kMaxPasses)),
        cycle_(sink, params.leadFeed) {}

  ToolpathResult run();

 private:
  ToolpathFailure checkJob() const;
  // Every pass of every level, in order, through the pass writer of the job.
  template <class Passes>
  ToolpathResult runLevels(Passes& passes);

  const ToolpathParameters& p_;
  const JobGeometry g_;
  const int passes_;
  GuardedCycle cycle_;
};

ToolpathFailure ThreadMillToolpath::checkJob() const {
  const int n = p_.passCount;
  if (p_.finishDiameter <= 0.0) {
    return ToolpathFailure::InvalidToolDiameter;
  }
  if (n <= 0) {
    return ToolpathFailure::None;
  }
  if (p_.finishDiameter - 2.0 * (n - 1) * (p_.finishDiameter - p_.startDiameter) / n <= 0.0) {
    return ToolpathFailure::ToolDoesNotFit;
  }
  // A tool as wide as the hole would come down on solid material.
  if (!p_.external && p_.toolDiameter >= p_.startDiameter) {
    return ToolpathFailure::ToolDoesNotFit;
  }
  return ToolpathFailure::None;
}

ToolpathResult ThreadMillToolpath::run() {
  if (const ToolpathFailure f = checkJob(); f != ToolpathFailure::None) {
    return {f};
  }
  if (passes_ == 0) {
    return {};
  }
  const JobContext job{p_, g_, passes_, cycle_};
  if (p_.radiusCompensation) {
    CompensatedPasses passes(job);
    return runLevels(passes);
  }
  ToolCentrePasses passes(job);
  return runLevels(passes);
}

template <class Passes>
ToolpathResult ThreadMillToolpath::runLevels(Passes& passes) {
  const LevelPlan plan{p_.top, g_.pitch, g_.rowReach, g_.totalLength, g_.topDown, p_.retractHeight};
  for (int v = 0; v < kMaxLevels; ++v) {
    const ToolpathLevel level = levelAt(plan, v);
    double approachHeight = level.approachHeight;
    for (int i = 0; i < passes_; ++i) {
      PassContext ctx{level, v, i, approachHeight};
      if (const ToolpathFailure f = passes.runPass(ctx); f != ToolpathFailure::None) {
        return {f};
      }
    }
    if (level.last) {
      return {};
    }
  }
  return {ToolpathFailure::TooManyTurns};
}

}  // namespace

ToolpathResult generateToolpath(const ToolpathParameters& params, util::NCStream& sink) {
  return ThreadMillToolpath(params, sink).run();
}
