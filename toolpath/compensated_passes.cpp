#include "toolpath/compensated_passes.h"

#include <algorithm>

#include "toolpath/cone_arcs.h"
#include "toolpath/lead_design.h"
#include "toolpath/planar_geometry.h"
#include "toolpath/tangent_link.h"
#include "util/nc_identifiers.h"

namespace {

// A link between passes with compensation on turns on arcs at least this
// large; below it the tool leaves the part and comes back instead.
constexpr double kMinLinkRadiusMm = 0.01;
// A control offsets a straight move along the direction of its written ends,
// which the rounding of a very short one turns by degrees: the offset tool
// centre would jog by a good part of a millimetre. A link that cannot do
// without such a piece is not taken: the tool leaves and comes back from
// above instead.
constexpr double kShortestLinkStraightMm = 0.1;

bool hasVeryShortStraight(const std::vector<LinkPiece>& link, const Point3& start) {
  Point3 from = start;
  for (const LinkPiece& piece : link) {
    if (!piece.arc && planarDistance(from, piece.end) < kShortestLinkStraightMm) {
      return true;
    }
    from = piece.end;
  }
  return false;
}

// A contour closer than this to the axis is no circle a control can offset.
constexpr double kMinContourRadius = 1e-9;

}  // namespace

CompensatedPasses::CompensatedPasses(const JobContext& job)
    : job_(job),
      p_(job.params),
      g_(job.geometry),
      passes_(job.passes),
      cycle_(job.cycle),
      offset_(job.params.toolCentreMoves ? 0.0 : job.params.toolRadius,
              job.params.climb ? CompensationSide::Left : CompensationSide::Right),
      machine_(job.params.toolRadius,
               job.params.climb ? CompensationSide::Left : CompensationSide::Right) {}

ToolpathFailure CompensatedPasses::runPass(PassContext& ctx) {
  PassGeometry pass;
  if (const ToolpathFailure f = planPass(p_, g_, ctx.level, ctx.pass, pass);
      f != ToolpathFailure::None) {
    return f;
  }
  if (const ToolpathFailure f = checkContour(pass); f != ToolpathFailure::None) {
    return f;
  }
  // Compensation is switched on and off at the approach height the passes of
  // the level have raised.
  ctx.travelHeight(g_.rowReach > 0.0);

  const Pose entry = leadInPose(pass);
  ToolpathFailure f = ToolpathFailure::None;
  if (openExit_) {
    // Inside a hole the tool stays compensated from pass to pass.
    const double radius = linkRadius(*openExit_, entry);
    const std::vector<LinkPiece> link =
        radius >= kMinLinkRadiusMm
            ? turningLink(openExit_->point, openExit_->direction, entry.point, entry.direction,
                          g_.turn, radius, p_.toolRadius)
            : std::vector<LinkPiece>{};
    if (radius >= kMinLinkRadiusMm && !hasVeryShortStraight(link, openExit_->point)) {
      f = linkInside(entry, link);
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
  if (p_.external || ctx.lastOfJob(passes_)) {
    return leaveToAbove(ctx.approachHeight);
  }
  return ToolpathFailure::None;
}

ToolpathFailure CompensatedPasses::checkContour(const PassGeometry& pass) const {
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

CompensatedPasses::Pose CompensatedPasses::leadInPose(const PassGeometry& pass) const {
  const Point3 centre = pass.leadIn > 0.0 ? pass.leadInCentre : g_.axis;
  return {pass.leadInStart, travelTangent(centre, pass.leadInStart, pass.startRadial, g_.turn)};
}

std::vector<CentreMove> CompensatedPasses::cuttingMoves(const PassGeometry& pass,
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
    arc(pass.leadOutCentre, pass.leadOutEnd, p_.leadOutFeed[passIndex]);
  }
  return moves;
}

// The largest link radius that keeps the tool in the drilled hole: a link
// strays at most twice its radius from where it starts and ends.
double CompensatedPasses::linkRadius(const Pose& from, const Pose& to) const {
  const double freeRadius =
      p_.startDiameter / 2.0 - p_.toolCompDiameter / 2.0 - taperRowAllowance(p_);
  const double farthest =
      std::max(planarDistance(from.point, g_.axis), planarDistance(to.point, g_.axis));
  return (freeRadius - farthest) / 2.0;
}

// Compensation is switched on above the part along a straight move that ends
// where the lead-in begins and runs on in its direction, so the tool centre
// arrives over the lead-in start whether or not the control looks past the
// moves down that follow.
ToolpathFailure CompensatedPasses::enterFromAbove(const Pose& entry, double height) {
  const Point3 contourEntry = contour(entry.point, entry.direction);
  const Point3 startUp = uncompensatedEnd(entry, -1.0);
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
ToolpathFailure CompensatedPasses::linkInside(const Pose& entry,
                                              const std::vector<LinkPiece>& link) {
  const Pose& exit = *openExit_;
  std::vector<CentreMove> moves;
  for (const LinkPiece& piece : link) {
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

ToolpathFailure CompensatedPasses::emitContour(const Point3& start,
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
ToolpathFailure CompensatedPasses::descendInside(const Point3& target) {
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
ToolpathFailure CompensatedPasses::leaveToAbove(double height) {
  const Pose exit = *openExit_;
  openExit_.reset();
  const Point3 cancelled = uncompensatedEnd(exit, 1.0);
  const ToolpathFailure f =
      cycle_.rapidTo(atHeight(cycle_.position(), height), g_.compensationFlag);
  if (f != ToolpathFailure::None) {
    return f;
  }
  return cycle_.rapidTo(atHeight(cancelled, height), 0);
}
