#include "output/picture_recorder.h"

#include <algorithm>

bool PictureRecorder::add(PictureMove::Kind kind, const Point3& end, const Point3& centre,
                          double turn) {
  // The first move comes from nowhere drawn; it only places the tool.
  if (hasPosition_) {
    moves_.push_back({kind, position_, end, centre, turn});
  }
  position_ = end;
  hasPosition_ = true;
  return true;
}

bool PictureRecorder::rapid(const Point3& to, std::int32_t) {
  return add(PictureMove::Kind::Rapid, to, {}, 0.0);
}

bool PictureRecorder::linear(const Point3& to, double, std::int32_t) {
  return add(PictureMove::Kind::Feed, to, {}, 0.0);
}

bool PictureRecorder::arcClockwise(const Point3& centre, const Point3& end, const Point3& normal,
                                   double, std::int32_t) {
  return add(PictureMove::Kind::Arc, end, centre, -normal.z);
}

bool PictureRecorder::arcCounterClockwise(const Point3& centre, const Point3& end,
                                          const Point3& normal, double, std::int32_t) {
  return add(PictureMove::Kind::Arc, end, centre, normal.z);
}

std::optional<double> deepestZ(const std::vector<PictureMove>& moves) {
  std::optional<double> deepest;
  for (const PictureMove& move : moves) {
    const double lower = std::min(move.start.z, move.end.z);
    deepest = deepest ? std::min(*deepest, lower) : lower;
  }
  return deepest;
}
