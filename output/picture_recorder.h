#pragma once
// A sink that keeps the tool centre's moves of a toolpath for its picture.

#include <optional>
#include <vector>

#include "output/toolpath_picture.h"
#include "util/nc_stream.h"

class PictureRecorder : public NCStreamDefaultImpl {
 public:
  bool rapid(const Point3& to, std::int32_t flags) override;
  bool linear(const Point3& to, double feed, std::int32_t flags) override;
  bool arcClockwise(const Point3& centre, const Point3& end, const Point3& normal, double feed,
                    std::int32_t flags) override;
  bool arcCounterClockwise(const Point3& centre, const Point3& end, const Point3& normal,
                           double feed, std::int32_t flags) override;

  const std::vector<PictureMove>& moves() const { return moves_; }

 private:
  bool add(PictureMove::Kind kind, const Point3& end, const Point3& centre, double turn);

  std::vector<PictureMove> moves_;
  Point3 position_;
  bool hasPosition_ = false;
};

// The deepest Z the moves reach; none without a move. Every arc of a thread's
// toolpath turns about the vertical, so a helix is deepest at one of its ends.
std::optional<double> deepestZ(const std::vector<PictureMove>& moves);
