#include "readback/cutter_compensation.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "readback/move_geometry.h"
#include "readback/offset_elements.h"
#include "readback/sweep.h"

namespace readback {
namespace {

// Offset ends closer than this meet: the rounding of written coordinates
// turns a tangent joint by a few ten-thousandths.
constexpr double kTangentJoinMm = 0.002;
// An inside corner whose offset elements do not cross (two nearly tangent
// circles) is joined straight when the gap is this small.
constexpr double kNearlyTangentGapMm = 0.01;

class Compensator {
 public:
  explicit Compensator(double radius) : radius_(radius) {}

  void add(const ProgrammedMove& m) {
    if (m.compensation == CompensationSide::None) {
      active_ ? cancel(m) : out_.push_back(m.path);
    } else if (!active_) {
      startUp(m);
    } else if (m.compensation != side_) {
      throw ProgramError(m.path.line, problem::kSideChangesWithoutCancel);
    } else if (withoutPlaneMotion(m.path)) {
      vertical_.push_back(m.path);
    } else {
      join(m);
    }
  }

  std::vector<ToolMove> finish() {
    if (pending_) {
      flush(pending_->end);
    }
    return std::move(out_);
  }

 private:
  void startUp(const ProgrammedMove& m) {
    if (withoutPlaneMotion(m.path)) {
      // Nothing to offset along yet: the control waits for plane motion.
      out_.push_back(m.path);
      return;
    }
    if (m.path.kind == ToolMove::Kind::Arc) {
      throw ProgramError(m.path.line, problem::kCompensationOnAlongArc);
    }
    active_ = true;
    side_ = m.compensation;
    ToolMove entry = m.path;
    entry.end =
        m.path.end + leftNormal(planarDirectionAt(m.path, 1.0)) * (sideSign(side_) * radius_);
    pending_ = entry;
    pendingProgrammed_ = m;
  }

  void cancel(const ProgrammedMove& m) {
    if (m.path.kind == ToolMove::Kind::Arc) {
      throw ProgramError(m.path.line, problem::kCompensationOffAlongArc);
    }
    const Point3 from = pending_->end;
    flush(from);
    ToolMove exit = m.path;
    exit.start = out_.back().end;
    out_.push_back(exit);
    pending_.reset();
    active_ = false;
  }

  void join(const ProgrammedMove& m) {
    ToolMove next = offsetElement(m.path, side_, radius_);
    if (m.feedAtContour && next.kind == ToolMove::Kind::Arc) {
      next.feedMmPerMin *=
          planarDistance(next.start, next.centre) / planarDistance(m.path.start, m.path.centre);
    }
    const Point3 end = pending_->end;
    std::optional<ToolMove> corner;
    if (planarDistance(end, next.start) <= kTangentJoinMm) {
      next = withStart(next, end);
      flush(end);
    } else {
      const Point3 before = planarDirectionAt(pendingProgrammed_.path, 1.0);
      const Point3 after = planarDirectionAt(m.path, 0.0);
      const double turn = before.x * after.y - before.y * after.x;
      const bool inside = (side_ == CompensationSide::Left) == (turn > 0.0);
      if (inside) {
        const std::optional<Point3> cut = crossing(*pending_, next, end);
        if (cut && planarDistance(*cut, end) < 4.0 * radius_) {
          pending_ = withEnd(*pending_, *cut);
          next = withStart(next, *cut);
          flush(*cut);
        } else if (planarDistance(end, next.start) <= kNearlyTangentGapMm) {
          flush(end);
          corner = straight(end, next.start, next);
        } else {
          throw ProgramError(m.path.line, problem::kCornerOutOfReach);
        }
      } else {
        flush(end);
        corner = roundCorner(m.path.start, next);
      }
    }
    if (corner) {
      corner->start = out_.back().end;
      out_.push_back(*corner);
      next.start.z = corner->end.z;
    }
    pending_ = next;
    pendingProgrammed_ = m;
  }

  ToolMove straight(const Point3& from, const Point3& to, const ToolMove& next) const {
    ToolMove link = next;
    link.kind = next.kind == ToolMove::Kind::Rapid ? ToolMove::Kind::Rapid : ToolMove::Kind::Linear;
    link.start = from;
    link.end = {to.x, to.y, from.z};
    return link;
  }

  // The arc about the programmed corner from the end of the last offset
  // element to the start of the next, turning against the side.
  ToolMove roundCorner(const Point3& cornerPoint, const ToolMove& next) const {
    ToolMove arc = next;
    arc.kind = next.kind == ToolMove::Kind::Rapid ? ToolMove::Kind::Rapid : ToolMove::Kind::Arc;
    arc.start = out_.back().end;
    arc.end = {next.start.x, next.start.y, arc.start.z};
    arc.centre = {cornerPoint.x, cornerPoint.y, 0.0};
    const double turn = side_ == CompensationSide::Left ? -1.0 : 1.0;
    arc.sweepRadians = arc.kind == ToolMove::Kind::Arc
                           ? sweepBetween(arc.centre, arc.start, arc.end, turn, 0)
                           : 0.0;
    if (arc.kind == ToolMove::Kind::Rapid) {
      arc.feedMmPerMin = 0.0;
    }
    return arc;
  }

  // Writes the pending element ending at `at`, and the moves without plane
  // motion after it there.
  void flush(const Point3& at) {
    out_.push_back(*pending_);
    for (ToolMove v : vertical_) {
      v.start = {at.x, at.y, out_.back().end.z};
      v.end = {at.x, at.y, v.end.z};
      out_.push_back(v);
    }
    vertical_.clear();
  }

  double radius_;
  bool active_ = false;
  CompensationSide side_ = CompensationSide::None;
  std::optional<ToolMove> pending_;
  ProgrammedMove pendingProgrammed_;
  std::vector<ToolMove> vertical_;
  std::vector<ToolMove> out_;
};

}  // namespace

std::vector<ToolMove> toolCentrePath(const std::vector<ProgrammedMove>& moves,
                                     double toolRadiusMm) {
  Compensator compensator(toolRadiusMm);
  for (const ProgrammedMove& m : moves) {
    compensator.add(m);
  }
  return compensator.finish();
}

}  // namespace readback
