#pragma once
// A sink that keeps every motion record with the point it starts from, and
// can refuse a chosen record to exercise the toolpath's failure paths.

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "path_checks.h"
#include "path_move.h"
#include "util/nc_stream.h"

class RecordingSink : public NCStreamDefaultImpl {
 public:
  std::vector<PathMove> moves;
  std::vector<std::pair<std::string, std::string>> textParameters;
  bool sawNonFinite = false;
  // The motion record with this index (0 for the first) and every later one is refused.
  int refuseFromMove = -1;

  bool setTextParameter(std::string_view name, std::string_view value) override {
    textParameters.emplace_back(name, value);
    return true;
  }
  bool rapid(const Point3& to, std::int32_t flags) override {
    return record({MoveKind::Rapid, position_, to, {}, 0.0, 0.0, 0.0, flags});
  }
  bool linear(const Point3& to, double feed, std::int32_t flags) override {
    return record({MoveKind::Linear, position_, to, {}, 0.0, 0.0, feed, flags});
  }
  bool arcClockwise(const Point3& centre, const Point3& end, const Point3& normal, double feed,
                    std::int32_t flags) override {
    return recordArc(centre, end, -normal.z, feed, flags);
  }
  bool arcCounterClockwise(const Point3& centre, const Point3& end, const Point3& normal,
                           double feed, std::int32_t flags) override {
    return recordArc(centre, end, normal.z, feed, flags);
  }

 private:
  // The NC cycle splits every arc into pieces of less than a turn.
  bool recordArc(const Point3& centre, const Point3& end, double turn, double feed,
                 std::int32_t flags) {
    const double sweep = position_ ? turnedAngle(centre, *position_, end, turn) : 0.0;
    return record({MoveKind::Arc, position_, end, centre, turn, sweep, feed, flags});
  }

  bool record(const PathMove& move) {
    if (!isFinite(move.end) || !isFinite(move.centre) || !std::isfinite(move.feed)) {
      sawNonFinite = true;
    }
    if (refuseFromMove >= 0 && static_cast<int>(moves.size()) >= refuseFromMove) {
      return false;
    }
    moves.push_back(move);
    position_ = move.end;
    return true;
  }

  std::optional<Point3> position_;
};
