#include "toolpath/guarded_cycle.h"

#include <cmath>

namespace {

ToolpathFailure outcome(bool accepted, ToolpathFailure refused) {
  return accepted ? ToolpathFailure::None : refused;
}

}  // namespace

GuardedCycle::GuardedCycle(util::NCStream& stream, double leadFeed)
    : stream_(stream), cycle_(&stream) {
  cycle_.leadFeed = leadFeed;
}

ToolpathFailure GuardedCycle::rapidTo(const Point3& point, int flags) {
  if (!isFinite(point)) {
    return ToolpathFailure::NonFiniteValue;
  }
  return outcome(cycle_.rapidTo(point, flags), ToolpathFailure::MoveRefused);
}

ToolpathFailure GuardedCycle::linearTo(const Point3& point, int flags) {
  if (!isFinite(point) || !std::isfinite(cycle_.leadFeed)) {
    return ToolpathFailure::NonFiniteValue;
  }
  return outcome(cycle_.linearTo(point, flags), ToolpathFailure::MoveRefused);
}

ToolpathFailure GuardedCycle::rapidViaHeight(double height, const Point3& target) {
  if (!std::isfinite(height) || !isFinite(target)) {
    return ToolpathFailure::NonFiniteValue;
  }
  return outcome(cycle_.rapidViaHeight(height, target), ToolpathFailure::MoveRefused);
}

ToolpathFailure GuardedCycle::arc(const Point3& centre, const Point3& end, const Point3& normal,
                                  int flags, double feed, ToolpathFailure refused) {
  if (!isFinite(centre) || !isFinite(end) || !std::isfinite(feed)) {
    return ToolpathFailure::NonFiniteValue;
  }
  return outcome(cycle_.arcCounterClockwiseTo(centre, end, normal, flags, feed), refused);
}

ToolpathFailure GuardedCycle::helix(const Point3& centre, const Point3& end, const Point3& normal,
                                    int flags, double sweep, double feed) {
  if (!isFinite(centre) || !isFinite(end) || !std::isfinite(sweep) || !std::isfinite(feed)) {
    return ToolpathFailure::NonFiniteValue;
  }
  return outcome(cycle_.arcTo(centre, end, normal, flags, sweep, feed),
                 ToolpathFailure::HelixRefused);
}

ToolpathFailure GuardedCycle::setTextParameter(std::string_view name, std::string_view value) {
  return outcome(stream_.setTextParameter(name, value), ToolpathFailure::MoveRefused);
}
