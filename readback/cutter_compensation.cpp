#include "readback/cutter_compensation.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "readback/move_geometry.h"
#include "readback/sweep.h"

namespace readback {
namespace {

// Offset ends closer than this meet: the rounding of written coordinates
// turns a tangent joint by a few ten-thousandths.
constexpr double kTangentJoinMm = 0.002;
// An inside corner whose offset elements do not cross (two nearly tangent
// circles) is joined straight when the gap is this small.
constexpr double kNearlyTangentGapMm = 0.01;

double planarDistance(const Point3& a, const Point3& b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

Point3 leftNormal(const Point3& direction) {
  return {-direction.y, direction.x, 0.0};
}

double sideSign(CompensationSide side) {
  return side == CompensationSide::Left ? 1.0 : -1.0;
}

// The programmed element moved `radius` to `side` of its travel.
ToolMove offsetElement(const ToolMove& programmed, CompensationSide side, double radius) {
  ToolMove offset = programmed;
  const double s = sideSign(side) * radius;
  if (programmed.kind != ToolMove::Kind::Arc) {
    const Point3 shift = leftNormal(planarDirectionAt(programmed, 0.0)) * s;
    offset.start = programmed.start + shift;
    offset.end = programmed.end + shift;
    return offset;
  }
  // Left of a counter-clockwise arc is towards its centre.
  const double towardsCentre = programmed.sweepRadians > 0.0 ? s : -s;
  auto moved = [&](const Point3& p) {
    const Point3 radial{p.x - programmed.centre.x, p.y - programmed.centre.y, 0.0};
    const double r = std::hypot(radial.x, radial.y);
    const double scale = (r - towardsCentre) / r;
    return Point3{programmed.centre.x + radial.x * scale, programmed.centre.y + radial.y * scale,
                  p.z};
  };
  offset.start = moved(programmed.start);
  offset.end = moved(programmed.end);
  return offset;
}

// Where the two elements' lines or circles cross in the plane, the crossing
// nearest `near`.
std::optional<Point3> crossing(const ToolMove& a, const ToolMove& b, const Point3& near) {
  std::vector<Point3> found;
  auto lineCircle = [&](const ToolMove& line, const ToolMove& arc, double radius) {
    const Point3 d = planarDirectionAt(line, 0.0);
    const Point3 f{line.start.x - arc.centre.x, line.start.y - arc.centre.y, 0.0};
    const double along = f.x * d.x + f.y * d.y;
    const double disc = along * along - (f.x * f.x + f.y * f.y - radius * radius);
    if (disc < 0.0) {
      return;
    }
    for (double sign : {-1.0, 1.0}) {
      const double t = -along + sign * std::sqrt(disc);
      found.push_back({line.start.x + d.x * t, line.start.y + d.y * t, 0.0});
    }
  };
  const bool aArc = a.kind == ToolMove::Kind::Arc;
  const bool bArc = b.kind == ToolMove::Kind::Arc;
  const double aRadius = planarDistance(a.end, a.centre);
  const double bRadius = planarDistance(b.start, b.centre);
  if (!aArc && !bArc) {
    const Point3 da = planarDirectionAt(a, 0.0);
    const Point3 db = planarDirectionAt(b, 0.0);
    const double det = da.x * db.y - da.y * db.x;
    if (std::abs(det) > 1e-12) {
      const double t = ((b.start.x - a.start.x) * db.y - (b.start.y - a.start.y) * db.x) / det;
      found.push_back({a.start.x + da.x * t, a.start.y + da.y * t, 0.0});
    }
  } else if (!aArc) {
    lineCircle(a, b, bRadius);
  } else if (!bArc) {
    lineCircle(b, a, aRadius);
  } else {
    const double d = planarDistance(a.centre, b.centre);
    if (d > 0.0 && d <= aRadius + bRadius && d >= std::abs(aRadius - bRadius)) {
      const double along = (aRadius * aRadius - bRadius * bRadius + d * d) / (2.0 * d);
      const double h = std::sqrt(std::max(0.0, aRadius * aRadius - along * along));
      const Point3 u{(b.centre.x - a.centre.x) / d, (b.centre.y - a.centre.y) / d, 0.0};
      const Point3 mid{a.centre.x + u.x * along, a.centre.y + u.y * along, 0.0};
      found.push_back({mid.x - u.y * h, mid.y + u.x * h, 0.0});
      found.push_back({mid.x + u.y * h, mid.y - u.x * h, 0.0});
    }
  }
  std::optional<Point3> best;
  for (const Point3& p : found) {
    if (!best || planarDistance(p, near) < planarDistance(*best, near)) {
      best = p;
    }
  }
  return best;
}

// The element with its end (or start) moved to `at` in the plane; an arc
// keeps its centre and turns that much less or more, its height following.
ToolMove withEnd(ToolMove m, const Point3& at) {
  if (m.kind == ToolMove::Kind::Arc) {
    const double turn = m.sweepRadians > 0.0 ? 1.0 : -1.0;
    const double lost = sweepBetween(m.centre, {at.x, at.y, 0.0}, m.end, turn, 0);
    const double kept = std::abs(lost) > std::numbers::pi
                            ? m.sweepRadians + (turn * 2.0 * std::numbers::pi - lost)
                            : m.sweepRadians - lost;
    m.end = {at.x, at.y, m.start.z + (m.end.z - m.start.z) * kept / m.sweepRadians};
    m.sweepRadians = kept;
    return m;
  }
  const double full = planarDistance(m.start, m.end);
  const double t = full > 0.0 ? planarDistance(m.start, at) / full : 1.0;
  m.end = {at.x, at.y, m.start.z + (m.end.z - m.start.z) * t};
  return m;
}

ToolMove withStart(ToolMove m, const Point3& at) {
  if (m.kind == ToolMove::Kind::Arc) {
    const double turn = m.sweepRadians > 0.0 ? 1.0 : -1.0;
    const double lost = sweepBetween(m.centre, m.start, {at.x, at.y, 0.0}, turn, 0);
    const double kept = std::abs(lost) > std::numbers::pi
                            ? m.sweepRadians + (turn * 2.0 * std::numbers::pi - lost)
                            : m.sweepRadians - lost;
    m.start = {at.x, at.y, m.end.z - (m.end.z - m.start.z) * kept / m.sweepRadians};
    m.sweepRadians = kept;
    return m;
  }
  const double full = planarDistance(m.start, m.end);
  const double t = full > 0.0 ? planarDistance(at, m.end) / full : 1.0;
  m.start = {at.x, at.y, m.end.z - (m.end.z - m.start.z) * t};
  return m;
}

class Compensator {
 public:
  explicit Compensator(double radius) : radius_(radius) {}

  void add(const ProgrammedMove& m) {
    if (m.compensation == CompensationSide::None) {
      active_ ? cancel(m) : out_.push_back(m.path);
    } else if (!active_) {
      startUp(m);
    } else if (m.compensation != side_) {
      throw ProgramError(m.path.line, "the side of compensation changes without G40 or R0");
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
      throw ProgramError(m.path.line, "radius compensation is switched on along an arc");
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
      throw ProgramError(m.path.line, "radius compensation is switched off along an arc");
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
          throw ProgramError(m.path.line,
                             "the tool cannot reach this inside corner with its radius");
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
