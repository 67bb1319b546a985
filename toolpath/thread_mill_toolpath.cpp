#include "toolpath/thread_mill_toolpath.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "toolpath/cone_arcs.h"
#include "toolpath/contour_offset.h"
#include "toolpath/guarded_cycle.h"
#include "toolpath/pass_plan.h"
#include "toolpath/planar_geometry.h"
#include "toolpath/tangent_link.h"
#include "toolpath/thread_geometry.h"
#include "toolpath/toolpath_levels.h"
#include "util/nc_identifiers.h"

namespace {

// Stair-wise levels beyond this many are taken for a typing error, like a
// helix of more than 1000 turns.
constexpr int kMaxLevels = 1000;
constexpr double kTravelClearance = 0.3;
constexpr double kSamePoint = 1e-5;
// Radius compensation is switched on along a straight move this much longer
// than the tool radius: LinuxCNC refuses a shorter one, and at this length the
// start-up angle of controls that check it stays under 45 degrees.
constexpr double kStartUpBeyondRadiusMm = 1.0;
// A link between passes with compensation on turns on arcs at least this
// large; below it the tool leaves the part and comes back instead.
constexpr double kMinLinkRadiusMm = 0.01;
// A contour closer than this to the axis is no circle a control can offset.
constexpr double kMinContourRadius = 1e-9;

class ThreadMillToolpath {
 public:
  ThreadMillToolpath(const ToolpathParameters& params, util::NCStream& sink)
      : p_(params),
        g_(jobGeometry(params)),
        passes_(std::clamp(params.passCount, 0, kMaxPasses)),
        cycle_(sink, params.leadFeed),
        offset_(params.toolCentreMoves ? 0.0 : params.toolRadius,
                params.climb ? CompensationSide::Left : CompensationSide::Right) {}

  ToolpathResult run();

 private:
  struct PassContext {
    const ToolpathLevel& level;
    int levelIndex;
    int pass;
    double& approachHeight;  // raised by the passes of the level
  };

  ToolpathFailure checkJob() const;
  ToolpathFailure runPass(PassContext& ctx);
  ToolpathFailure travelAroundPart(const PassGeometry& pass, const Point3& travel, double feed);
  ToolpathFailure cutHelix(const PassGeometry& pass, int passIndex);
  ToolpathFailure leaveThread(const PassGeometry& pass, int passIndex);

  // With radius compensation the tool centre follows the same path as without;
  // the control is given its contour, and compensation is switched on and off
  // above the part along straight moves tangent to the lead arcs.
  struct Pose {
    Point3 point;      // of the tool centre, before the profile offset
    Point3 direction;  // of travel, a unit vector in the plane
  };
  ToolpathFailure runCompensatedPass(PassContext& ctx);
  ToolpathFailure checkContour(const PassGeometry& pass) const;
  Pose leadInPose(const PassGeometry& pass) const;
  std::vector<CentreMove> cuttingMoves(const PassGeometry& pass, int passIndex) const;
  double linkRadius(const Pose& from, const Pose& to) const;
  ToolpathFailure enterFromAbove(const Pose& entry, double height);
  ToolpathFailure linkInside(const Pose& entry, double radius);
  ToolpathFailure emitContour(const Point3& start, const std::vector<CentreMove>& moves);
  ToolpathFailure descendInside(const Point3& target);
  ToolpathFailure leaveToAbove(double height);
  Point3 contour(const Point3& point, const Point3& direction) const {
    return offset_.contourPoint(point, direction);
  }

  static bool firstOfJob(const PassContext& ctx) { return ctx.levelIndex == 0 && ctx.pass == 0; }
  bool lastOfJob(const PassContext& ctx) const { return ctx.level.last && ctx.pass == passes_ - 1; }
  // A pass point as emitted: the profile offset lowers the whole pass.
  Point3 lowered(const Point3& point) const {
    return {point.x, point.y, point.z - p_.profileOffset};
  }

  const ToolpathParameters& p_;
  const JobGeometry g_;
  const int passes_;
  GuardedCycle cycle_;
  const ContourOffset offset_;
  double outerRadius_ = 0.0;
  Point3 exitPoint_;
  // Where the last lead-out left the tool while compensation is still on.
  std::optional<Pose> openExit_;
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
  const LevelPlan plan{p_.top, g_.pitch, g_.rowReach, g_.totalLength, g_.topDown, p_.retractHeight};
  for (int v = 0; v < kMaxLevels; ++v) {
    const ToolpathLevel level = levelAt(plan, v);
    double approachHeight = level.approachHeight;
    for (int i = 0; i < passes_; ++i) {
      PassContext ctx{level, v, i, approachHeight};
      if (const ToolpathFailure f = runPass(ctx); f != ToolpathFailure::None) {
        return {f};
      }
    }
    if (level.last) {
      return {};
    }
  }
  return {ToolpathFailure::TooManyTurns};
}

ToolpathFailure ThreadMillToolpath::runPass(PassContext& ctx) {
  if (p_.radiusCompensation) {
    return runCompensatedPass(ctx);
  }
  PassGeometry pass;
  if (const ToolpathFailure f = planPass(p_, g_, ctx.level, ctx.pass, pass);
      f != ToolpathFailure::None) {
    return f;
  }
  const bool firstPass = firstOfJob(ctx);
  const bool levels = g_.rowReach > 0.0;

  // Heights: every height here is before the profile offset.
  double travelHeight = (levels && !firstPass) ? ctx.level.travelHeight
                                               : std::max(ctx.level.travelHeight, ctx.level.zTop);
  ctx.approachHeight = std::max(ctx.approachHeight, travelHeight);
  Point3 travel = atHeight(pass.approach, firstPass ? ctx.approachHeight : travelHeight);
  if (levels && !firstPass) {
    if (travel.z > pass.approach.z) {
      travel = pass.approach;
      travelHeight = pass.approach.z;
    }
  } else if (travel.z > pass.approach.z) {
    travelHeight = pass.approach.z + g_.pitch;
  }

  ToolpathFailure f = ToolpathFailure::None;
  if (firstPass) {
    f = cycle_.rapidViaHeight(ctx.approachHeight, travel);
    if (f != ToolpathFailure::None) {
      return f;
    }
  }
  if (p_.external && cycle_.hasPosition()) {
    f = travelAroundPart(pass, travel, p_.leadInFeed[ctx.pass]);
  } else if (cycle_.hasPosition() && travelHeight - p_.profileOffset > cycle_.position().z) {
    f = cycle_.rapidTo(lowered(atHeight(travel, travelHeight)), 0);
  }
  if (f != ToolpathFailure::None) {
    return f;
  }

  if (firstPass) {
    const Point3 above = atHeight(pass.approach, pass.approach.z + g_.pitch);
    if ((f = cycle_.rapidTo(lowered(above), 0)) != ToolpathFailure::None ||
        (f = cycle_.linearTo(lowered(pass.approach), 0)) != ToolpathFailure::None) {
      return f;
    }
  } else if (levels) {
    if ((f = cycle_.rapidTo(lowered(pass.approach), 0)) != ToolpathFailure::None) {
      return f;
    }
  }

  if (!(cycle_.position() == lowered(pass.leadInStart))) {
    if ((f = cycle_.linearTo(lowered(pass.leadInStart), 0)) != ToolpathFailure::None) {
      return f;
    }
  }
  if (pass.leadIn > 0.0) {
    f = cycle_.arc(lowered(atHeight(pass.leadInCentre, pass.start.z)), lowered(pass.start),
                   g_.normal, 0, p_.leadInFeed[ctx.pass]);
    if (f != ToolpathFailure::None) {
      return f;
    }
  }
  if ((f = cutHelix(pass, ctx.pass)) != ToolpathFailure::None ||
      (f = leaveThread(pass, ctx.pass)) != ToolpathFailure::None) {
    return f;
  }

  if (lastOfJob(ctx)) {
    return cycle_.rapidTo(atHeight(cycle_.position(), ctx.approachHeight), 0);
  }
  return ToolpathFailure::None;
}

ToolpathFailure ThreadMillToolpath::travelAroundPart(const PassGeometry& pass, const Point3& travel,
                                                     double feed) {
  const Point3& centre = pass.helixCentre;
  // Around the part on a circle clear of where the tool left and where it
  // enters, never closer than on an earlier pass.
  const double radius =
      std::max(std::max(planarDistance(exitPoint_, centre), planarDistance(travel, centre)) +
                   kTravelClearance,
               outerRadius_);
  outerRadius_ = radius;
  const double entryHeight = pass.start.z + pass.leadInRise;
  const Point3 out = atHeight(centre + planarUnit(exitPoint_ - centre) * radius, exitPoint_.z);
  const Point3 in = atHeight(centre + planarUnit(travel - centre) * radius, entryHeight);
  ToolpathFailure f = cycle_.linearTo(lowered(out), 0);
  if (f != ToolpathFailure::None) {
    return f;
  }
  // The way around runs against the cutting direction. Where the tool leaves
  // and enters at the same angle, an arc could be read as a full circle or as
  // nothing, so the straight move below changes the height alone.
  if (planarDistance(out, in) > kSamePoint) {
    f = cycle_.arc(lowered(centre), lowered(in), -g_.normal, 0, feed);
    if (f != ToolpathFailure::None) {
      return f;
    }
  }
  return cycle_.linearTo(lowered(atHeight(travel, entryHeight)), 0);
}

ToolpathFailure ThreadMillToolpath::cutHelix(const PassGeometry& pass, int passIndex) {
  const double feed = p_.helixFeed[passIndex];
  if (p_.taperAngle == 0.0) {
    return cycle_.helix(lowered(pass.helixCentre), lowered(pass.end), g_.normal, 0,
                        pass.helixSweepRadians, feed);
  }
  for (const ConeArc& arc :
       coneArcs(pass.start, pass.end, g_.axis, g_.turn, pass.helixSweepRadians)) {
    const ToolpathFailure f = cycle_.arc(lowered(arc.centre), lowered(arc.end), g_.normal, 0, feed,
                                         ToolpathFailure::ConeRefused);
    if (f != ToolpathFailure::None) {
      return f;
    }
  }
  return ToolpathFailure::None;
}

ToolpathFailure ThreadMillToolpath::leaveThread(const PassGeometry& pass, int passIndex) {
  // The lead-out curves toward the axis for both thread kinds: on the side of
  // the axis an internal tool moves away from the wall, and an external lead
  // circle, wider than the helix, runs outside it.
  const Point3& radial = pass.endRadial;
  const Point3 centre = pass.end - radial * pass.leadOut;
  const double sweepOut = p_.leadOutSweep[passIndex];
  Point3 leadOutEnd = pass.end;
  if (pass.leadOut > 0.0) {
    leadOutEnd =
        atHeight(centre + rotated(pass.end - centre, g_.turn * radians(sweepOut)), pass.end.z);
    const ToolpathFailure f =
        cycle_.arc(lowered(centre), lowered(leadOutEnd), g_.normal, 0, p_.leadOutFeed[passIndex]);
    if (f != ToolpathFailure::None) {
      return f;
    }
  }

  if (!p_.external) {
    return cycle_.linearTo(atHeight(g_.axis, cycle_.position().z), 0);
  }
  exitPoint_ = leadOutEnd;
  if (p_.leadDistance > 0.0) {
    const double rise = (g_.topDown ? -1.0 : 1.0) * (sweepOut / 360.0) * g_.pitch * pass.leadOut /
                        (g_.topDown ? pass.centreRadius : pass.centreRadiusTop);
    // Leave along the tangent of the lead-out circle, as on the way in.
    const Point3 tangent = travelTangent(centre, leadOutEnd, radial, g_.turn);
    exitPoint_ = atHeight(leadOutEnd + tangent * p_.leadDistance, leadOutEnd.z + rise);
    return cycle_.linearTo(lowered(exitPoint_), 0);
  }
  return ToolpathFailure::None;
}

ToolpathFailure ThreadMillToolpath::runCompensatedPass(PassContext& ctx) {
  PassGeometry pass;
  if (const ToolpathFailure f = planPass(p_, g_, ctx.level, ctx.pass, pass);
      f != ToolpathFailure::None) {
    return f;
  }
  if (const ToolpathFailure f = checkContour(pass); f != ToolpathFailure::None) {
    return f;
  }
  const bool levels = g_.rowReach > 0.0;
  const bool firstPass = firstOfJob(ctx);
  const double travelHeight = (levels && !firstPass)
                                  ? ctx.level.travelHeight
                                  : std::max(ctx.level.travelHeight, ctx.level.zTop);
  ctx.approachHeight = std::max(ctx.approachHeight, travelHeight);

  const Pose entry = leadInPose(pass);
  ToolpathFailure f = ToolpathFailure::None;
  if (openExit_) {
    // Inside a hole the tool stays compensated from pass to pass.
    const double radius = linkRadius(*openExit_, entry);
    if (radius >= kMinLinkRadiusMm) {
      f = linkInside(entry, radius);
    } else if ((f = leaveToAbove(ctx.approachHeight)) == ToolpathFailure::None) {
      f = enterFromAbove(entry, ctx.approachHeight);
    }
  } else {
    f = enterFromAbove(entry, ctx.approachHeight);
  }
  if (f != ToolpathFailure::None) {
    return f;
  }

  const std::vector<CentreMove> moves = cuttingMoves(pass, ctx.pass);
  if ((f = emitContour(pass.leadInStart, moves)) != ToolpathFailure::None) {
    return f;
  }
  const Point3 lastStart = moves.size() > 1 ? moves[moves.size() - 2].end : pass.leadInStart;
  openExit_ = Pose{moves.back().end, endDirection(moves.back(), lastStart)};

  // Around a part the tool leaves at every pass: staying compensated would
  // need a link of most of a turn around the part.
  if (p_.external || lastOfJob(ctx)) {
    return leaveToAbove(ctx.approachHeight);
  }
  return ToolpathFailure::None;
}

ToolpathFailure ThreadMillToolpath::checkContour(const PassGeometry& pass) const {
  if (!p_.external) {
    return ToolpathFailure::None;
  }
  // Around a stud the contour runs a tool radius inside the tool centre.
  if (!(std::min(pass.centreRadius, pass.centreRadiusTop) - p_.toolRadius > kMinContourRadius)) {
    return ToolpathFailure::NoPathRadius;
  }
  // The tool centre comes down and goes up on the lead arcs, clear of the
  // part; around the part the contour of a lead arc lies a tool radius
  // inside it and vanishes unless the arc is the larger.
  if (!(pass.leadIn > p_.toolRadius) || !(pass.leadOut > p_.toolRadius)) {
    return ToolpathFailure::LeadInsideTool;
  }
  return ToolpathFailure::None;
}

ThreadMillToolpath::Pose ThreadMillToolpath::leadInPose(const PassGeometry& pass) const {
  const Point3 centre = pass.leadIn > 0.0 ? pass.leadInCentre : g_.axis;
  return {pass.leadInStart, travelTangent(centre, pass.leadInStart, pass.startRadial, g_.turn)};
}

std::vector<CentreMove> ThreadMillToolpath::cuttingMoves(const PassGeometry& pass,
                                                         int passIndex) const {
  std::vector<CentreMove> moves;
  const auto arc = [&](const Point3& centre, const Point3& end, double feed,
                       ToolpathFailure refused = ToolpathFailure::MoveRefused) {
    moves.push_back({CentreMove::Kind::Arc, centre, end, g_.turn, 0.0, feed, refused});
  };
  if (pass.leadIn > 0.0) {
    arc(atHeight(pass.leadInCentre, pass.start.z), pass.start, p_.leadInFeed[passIndex]);
  }
  const double helixFeed = p_.helixFeed[passIndex];
  if (p_.taperAngle == 0.0) {
    moves.push_back({CentreMove::Kind::Helix, pass.helixCentre, pass.end, g_.turn,
                     pass.helixSweepRadians, helixFeed, ToolpathFailure::HelixRefused});
  } else {
    for (const ConeArc& cone :
         coneArcs(pass.start, pass.end, g_.axis, g_.turn, pass.helixSweepRadians)) {
      arc(cone.centre, cone.end, helixFeed, ToolpathFailure::ConeRefused);
    }
  }
  if (pass.leadOut > 0.0) {
    // As without compensation: about a centre toward the axis, turning on.
    const Point3 centre = pass.end - pass.endRadial * pass.leadOut;
    const double sweep = radians(p_.leadOutSweep[passIndex]);
    const Point3 end = atHeight(centre + rotated(pass.end - centre, g_.turn * sweep), pass.end.z);
    arc(centre, end, p_.leadOutFeed[passIndex]);
  }
  return moves;
}

// The largest link radius that keeps the tool in the drilled hole: a link
// strays at most twice its radius from where it starts and ends.
double ThreadMillToolpath::linkRadius(const Pose& from, const Pose& to) const {
  const double taperAllowance = p_.taperTool ? (p_.depth + g_.pitch) * kPipeTaper / 2.0 : 0.0;
  const double freeRadius = p_.startDiameter / 2.0 - p_.toolCompDiameter / 2.0 - taperAllowance;
  const double farthest =
      std::max(planarDistance(from.point, g_.axis), planarDistance(to.point, g_.axis));
  return (freeRadius - farthest) / 2.0;
}

// Compensation is switched on above the part along a straight move that ends
// where the lead-in begins and runs on in its direction, so the tool centre
// arrives over the lead-in start whether or not the control looks past the
// moves down that follow.
ToolpathFailure ThreadMillToolpath::enterFromAbove(const Pose& entry, double height) {
  const Point3 contourEntry = contour(entry.point, entry.direction);
  const Point3 startUp = contourEntry - entry.direction * (p_.toolRadius + kStartUpBeyondRadiusMm);
  ToolpathFailure f = cycle_.rapidViaHeight(height, atHeight(startUp, height));
  if (f != ToolpathFailure::None ||
      (f = cycle_.setTextParameter(util::nc_id::kRadiusCompensation,
                                   p_.climb ? "left" : "right")) != ToolpathFailure::None ||
      (f = cycle_.rapidTo(atHeight(contourEntry, height), g_.compensationFlag)) !=
          ToolpathFailure::None) {
    return f;
  }
  const Point3 above = lowered(atHeight(contourEntry, contourEntry.z + g_.pitch));
  if (above.z < cycle_.position().z &&
      (f = cycle_.rapidTo(above, g_.compensationFlag)) != ToolpathFailure::None) {
    return f;
  }
  return cycle_.linearTo(lowered(contourEntry), g_.compensationFlag);
}

// From the last lead-out to the next lead-in without leaving the hole: arcs
// that turn with the cut and a straight move, at the lead-out's height, then
// up or down to the lead-in.
ToolpathFailure ThreadMillToolpath::linkInside(const Pose& entry, double radius) {
  const Pose& exit = *openExit_;
  std::vector<CentreMove> moves;
  for (const LinkPiece& piece :
       turningLink(exit.point, exit.direction, entry.point, entry.direction, g_.turn, radius)) {
    moves.push_back({piece.arc ? CentreMove::Kind::Arc : CentreMove::Kind::Line, piece.centre,
                     piece.end, g_.turn, 0.0, p_.leadFeed, ToolpathFailure::MoveRefused});
  }
  ToolpathFailure f = emitContour(exit.point, moves);
  if (f != ToolpathFailure::None) {
    return f;
  }
  openExit_.reset();
  return descendInside(lowered(contour(entry.point, entry.direction)));
}

ToolpathFailure ThreadMillToolpath::emitContour(const Point3& start,
                                                const std::vector<CentreMove>& moves) {
  const std::vector<Point3> ends = offset_.contourEnds(start, moves);
  for (std::size_t i = 0; i < moves.size(); ++i) {
    const CentreMove& move = moves[i];
    const Point3 end = lowered(ends[i]);
    const Point3 normal{0.0, 0.0, move.turn};
    ToolpathFailure f = ToolpathFailure::None;
    switch (move.kind) {
      case CentreMove::Kind::Line:
        f = cycle_.linearTo(end, g_.compensationFlag);
        break;
      case CentreMove::Kind::Arc:
        f = cycle_.arc(lowered(move.centre), end, normal, g_.compensationFlag, move.feed,
                       move.refused);
        break;
      case CentreMove::Kind::Helix:
        f = cycle_.helix(lowered(move.centre), end, normal, g_.compensationFlag, move.sweepRadians,
                         move.feed);
        break;
    }
    if (f != ToolpathFailure::None) {
      return f;
    }
  }
  return ToolpathFailure::None;
}

// Straight up or down over the lead-in start: rapid upward and down to a pitch
// above it, fed the rest, as the first descent of a job.
ToolpathFailure ThreadMillToolpath::descendInside(const Point3& target) {
  const Point3 from = cycle_.position();
  if (target.z > from.z) {
    return cycle_.rapidTo(target, g_.compensationFlag);
  }
  if (from.z - target.z > g_.pitch) {
    const ToolpathFailure f =
        cycle_.rapidTo(atHeight(target, target.z + g_.pitch), g_.compensationFlag);
    if (f != ToolpathFailure::None) {
      return f;
    }
  }
  return cycle_.linearTo(target, g_.compensationFlag);
}

// The mirror of the way in: straight up over the lead-out end, then off along
// the lead-out's direction, switching compensation off.
ToolpathFailure ThreadMillToolpath::leaveToAbove(double height) {
  const Pose exit = *openExit_;
  openExit_.reset();
  const Point3 contourExit = contour(exit.point, exit.direction);
  const Point3 cancelled = contourExit + exit.direction * (p_.toolRadius + kStartUpBeyondRadiusMm);
  const ToolpathFailure f =
      cycle_.rapidTo(atHeight(cycle_.position(), height), g_.compensationFlag);
  if (f != ToolpathFailure::None) {
    return f;
  }
  return cycle_.rapidTo(atHeight(cancelled, height), 0);
}

}  // namespace

ToolpathResult generateToolpath(const ToolpathParameters& params, util::NCStream& sink) {
  return ThreadMillToolpath(params, sink).run();
}
