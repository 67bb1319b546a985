#pragma once
// A sink that keeps the tool centre's moves a toolpath plans, in millimetres,
// for the comparison with the program read back.

#include <vector>

#include "readback/tool_move.h"
#include "util/nc_stream.h"

namespace readback {

class PlannedPathRecorder : public NCStreamDefaultImpl {
 public:
  bool defineSection(const NCSection& section) override;
  bool rapid(const Point3& to, std::int32_t flags) override;
  bool linear(const Point3& to, double feed, std::int32_t flags) override;
  bool arcClockwise(const Point3& centre, const Point3& end, const Point3& normal, double feed,
                    std::int32_t flags) override;
  bool arcCounterClockwise(const Point3& centre, const Point3& end, const Point3& normal,
                           double feed, std::int32_t flags) override;

  const std::vector<ToolMove>& moves() const { return moves_; }

 private:
  bool add(ToolMove::Kind kind, const Point3& end, const Point3& centre, double turn, double feed);

  std::vector<ToolMove> moves_;
  Point3 position_;
  bool hasPosition_ = false;
  double millimetresPerUnit_ = 1.0;
};

}  // namespace readback
