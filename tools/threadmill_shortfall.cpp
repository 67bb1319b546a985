#include "tools/threadmill_shortfall.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "app/language.h"
#include "app/placeholder_text.h"

namespace {

constexpr std::array kRegionKeys{"All", "Asia / Pacific", "North America", "Europe",
                                 "South America"};

std::string millimetres(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f mm", value);
  return text;
}

// The threadmills that fail at exactly this check.
std::vector<const ToolRecord*> failingAt(const ToolTable& tools, const ThreadmillRequest& request,
                                         ThreadmillMisfit misfit) {
  std::vector<const ToolRecord*> found;
  for (int i = 1; i < tools.count(); ++i) {
    if (misfitOf(tools.at(i), request) == misfit) {
      found.push_back(&tools.at(i));
    }
  }
  return found;
}

std::string reachReason(const std::vector<const ToolRecord*>& tools,
                        const ThreadmillRequest& request, const ShortfallContext& context) {
  double longest = 0;
  for (const ToolRecord* r : tools) {
    longest = std::max(longest, usableLength(*r));
  }
  const double allowance = request.required_length - context.thread_length_mm;
  return translatedMessage(
      "The longest threadmill for this thread reaches %1, the thread "
      "needs %2 (its length and 1.5 pitches): make the thread shorter "
      "than %3",
      {millimetres(longest), millimetres(request.required_length),
       millimetres(longest - allowance)});
}

std::string drillHoleReason(const std::vector<const ToolRecord*>& tools,
                            const ThreadmillRequest& request) {
  double narrowest = tools.front()->dc;
  for (const ToolRecord* r : tools) {
    narrowest = std::min(narrowest, r->dc);
  }
  return translatedMessage(
      "Every threadmill for this thread is at least as wide as the drill "
      "hole of %1; the narrowest has a cutting diameter of %2: make the "
      "drill hole larger than that",
      {millimetres(request.drill_hole), millimetres(narrowest)});
}

}  // namespace

std::string emptyListReason(const ToolTable& tools, const ThreadmillRequest& request,
                            const ShortfallContext& context) {
  using M = ThreadmillMisfit;
  // From the check closest to a fit backwards: the first that some threadmill
  // fails at is the one to report.
  for (const M misfit : {M::Region, M::Reach, M::DrillHole, M::Size, M::Hand, M::Side}) {
    const auto failing = failingAt(tools, request, misfit);
    if (failing.empty()) {
      continue;
    }
    switch (misfit) {
      case M::Region: {
        const auto region = static_cast<std::size_t>(request.region);
        const char* name = region < kRegionKeys.size() ? kRegionKeys[region] : kRegionKeys[0];
        return translatedMessage(
            "No threadmill for this thread is offered in the region "
            "%1: choose the region %2 under Language / Region",
            {translateText(name), translateText(kRegionKeys[0])});
      }
      case M::Reach:
        return reachReason(failing, request, context);
      case M::DrillHole:
        return drillHoleReason(failing, request);
      case M::Size:
        return translateText(
            "Every threadmill of this pitch is made for larger threads: choose "
            "a larger diameter or another pitch");
      case M::Hand:
        return translateText(request.left_hand
                                 ? "No threadmill of this thread type and pitch cuts left-hand "
                                   "threads: choose right hand"
                                 : "No threadmill of this thread type and pitch cuts right-hand "
                                   "threads: choose left hand");
      case M::Side:
        return translateText(request.external
                                 ? "No threadmill of this thread type and pitch cuts external "
                                   "threads: choose internal or another pitch"
                                 : "No threadmill of this thread type and pitch cuts internal "
                                   "threads: choose external or another pitch");
      case M::TypeOrPitch:
      case M::None:
        break;
    }
  }
  return translateText(
      "The catalogue has no threadmill of this thread type and pitch: choose "
      "another pitch or thread type");
}
