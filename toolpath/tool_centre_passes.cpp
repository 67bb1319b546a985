#include "toolpath/tool_centre_passes.h"

#include <algorithm>

#include "toolpath/cone_arcs.h"
#include "toolpath/planar_geometry.h"

namespace {

constexpr double kTravelClearance = 0.3;
constexpr double kSamePoint = 1e-5;

}  // namespace

ToolCentrePasses::ToolCentrePasses(const JobContext& job)
    : job_(job), p_(job.params), g_(job.geometry), passes_(job.passes), cycle_(job.cycle) {}

ToolpathFailure ToolCentrePasses::runPass(PassContext& ctx) {
  PassGeometry pass;
  if (const ToolpathFailure f = planPass(p_, g_, ctx.level, ctx.pass, pass);
      f != ToolpathFailure::None) {
    return f;
  }
  const bool firstPass = ctx.firstOfJob();
  const bool levels = g_.rowReach > 0.0;

  // Heights: every height here is before the profile offset.
  double travelHeight = ctx.travelHeight(levels);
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

  if (ctx.lastOfJob(passes_)) {
    return cycle_.rapidTo(atHeight(cycle_.position(), ctx.approachHeight), 0);
  }
  return ToolpathFailure::None;
}

ToolpathFailure ToolCentrePasses::travelAroundPart(const PassGeometry& pass, const Point3& travel,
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

ToolpathFailure ToolCentrePasses::cutHelix(const PassGeometry& pass, int passIndex) {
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

ToolpathFailure ToolCentrePasses::leaveThread(const PassGeometry& pass, int passIndex) {
  const Point3& leadOutEnd = pass.leadOutEnd;
  if (pass.leadOut > 0.0) {
    const ToolpathFailure f = cycle_.arc(lowered(pass.leadOutCentre), lowered(leadOutEnd),
                                         g_.normal, 0, p_.leadOutFeed[passIndex]);
    if (f != ToolpathFailure::None) {
      return f;
    }
  }

  if (!p_.external) {
    return cycle_.linearTo(atHeight(g_.axis, cycle_.position().z), 0);
  }
  exitPoint_ = leadOutEnd;
  if (p_.leadDistance > 0.0) {
    const double sweepOut = p_.leadOutSweep[passIndex];
    const double rise = (g_.topDown ? -1.0 : 1.0) * (sweepOut / 360.0) * g_.pitch * pass.leadOut /
                        (g_.topDown ? pass.centreRadius : pass.centreRadiusTop);
    // Leave along the tangent of the lead-out circle, as on the way in.
    const Point3 tangent = travelTangent(pass.leadOutCentre, leadOutEnd, pass.endRadial, g_.turn);
    exitPoint_ = atHeight(leadOutEnd + tangent * p_.leadDistance, leadOutEnd.z + rise);
    return cycle_.linearTo(lowered(exitPoint_), 0);
  }
  return ToolpathFailure::None;
}
