#include "tools/threadmill_filter.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "catalogue/catalogue_type_code.h"
#include "thread/record_measures.h"

namespace {

constexpr double kSameValue = 0.00001;
constexpr int kRegionCount = 4;

bool isAbove(double a, double b) {
  return a - b >= kSameValue;
}

bool availableIn(const ToolRecord& r, int region) {
  return region < 1 || region > kRegionCount || r.region_ok[static_cast<std::size_t>(region - 1)];
}

// Threadmills of the same EDP number, insert and body look alike in the list.
std::string listKey(const ToolRecord& r) {
  std::string key;
  key.reserve(r.edp_number.size() + 2 * r.insert_name.size() + r.body_name.size() + 4);
  for (const std::string* part : {&r.edp_number, &r.insert_name, &r.body_name, &r.insert_name}) {
    key.append(*part).push_back('-');
  }
  return key;
}

int requestedType(const ThreadmillRequest& request) {
  return request.thread_type == kThreadTypeMetricCustom ? kThreadTypeMetric : request.thread_type;
}

}  // namespace

double usableLength(const ToolRecord& r) {
  return r.neck_length > 0 ? r.neck_length : r.cut_length;
}

ThreadmillMisfit misfitOf(const ToolRecord& r, const ThreadmillRequest& q) {
  using M = ThreadmillMisfit;
  if (r.thread_type != requestedType(q) || std::fabs(r.pitch_value - q.pitch) >= kSameValue) {
    return M::TypeOrPitch;
  }
  if (!(q.external ? r.external_ok : r.internal_ok)) {
    return M::Side;
  }
  if (!(q.left_hand ? r.left_ok : r.right_ok)) {
    return M::Hand;
  }
  if (!q.external && isAbove(recordSize(r), q.diameter)) {
    return M::Size;
  }
  // A threadmill as wide as the hole would come down on solid material.
  if (!q.external && q.drill_hole > 0 && !(r.dc < q.drill_hole)) {
    return M::DrillHole;
  }
  const double usable = usableLength(r);
  if (usable > 0 && !isAbove(usable, q.required_length)) {
    return M::Reach;
  }
  return availableIn(r, q.region) ? M::None : M::Region;
}

std::vector<int> listedThreadmills(const ToolTable& tools, const ThreadmillRequest& request) {
  std::vector<int> listed;
  std::vector<std::string> keys;
  for (int i = 1; i < tools.count(); ++i) {
    const ToolRecord& r = tools.at(i);
    if (misfitOf(r, request) != ThreadmillMisfit::None) {
      continue;
    }
    std::string key = listKey(r);
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
      listed.push_back(i);
      keys.push_back(std::move(key));
    }
  }
  // The exchange order of the list: each position takes every larger diameter
  // that follows it, so threadmills of equal diameter may change places.
  for (std::size_t i = 0; i < listed.size(); ++i) {
    for (std::size_t j = i + 1; j < listed.size(); ++j) {
      if (tools.at(listed[j]).dc > tools.at(listed[i]).dc) {
        std::swap(listed[i], listed[j]);
      }
    }
  }
  return listed;
}
