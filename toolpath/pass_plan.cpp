#include "toolpath/pass_plan.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "toolpath/cone_arcs.h"
#include "toolpath/lead_design.h"
#include "toolpath/planar_geometry.h"
#include "toolpath/thread_geometry.h"
#include "util/nc_flags.h"

namespace {

// More helix than this is taken for a typing error.
constexpr double kMaxHelixTurns = 1000.0;
constexpr double kMaxHelixRadians = kMaxHelixTurns * 2.0 * std::numbers::pi;
constexpr double kInternalLeadLimit = 1.1;
constexpr double kMinPathRadius = 1e-9;

// Lead radii of an internal pass: a taper threadmill meets a different
// diameter on every level, so its leads are designed again for the level.
void internalLeadRadii(const ToolpathParameters& p, const JobGeometry& job,
                       const ToolpathLevel& level, int passIndex, double& leadIn, double& leadOut) {
  if (!p.taperTool || job.rowReach <= 0.0) {
    return;
  }
  const double shift = level.zTop - p.top;
  const double atTop = -shift;
  const double atBottom = level.length - shift;
  const auto radiusAt = [&](double z) {
    const double widened = p.leadDiameter[passIndex] + (job.pitch + p.depth - z) * kPipeTaper;
    return internalLeadRadius(widened, p.toolCompDiameter);
  };
  leadIn = radiusAt(p.upCut ? atBottom : atTop);
  leadOut = radiusAt(p.upCut ? atTop : atBottom);
}

}  // namespace

JobGeometry jobGeometry(const ToolpathParameters& p) {
  JobGeometry g;
  g.pitch = p.toolPitch;
  g.rowReach = p.toolRows > 0.0 ? (p.toolRows - 1.0) * g.pitch : 0.0;
  g.totalLength = g.pitch + p.depth;
  // The thread's hand fixes the helix; climb or conventional only chooses
  // which end it starts from.
  const bool ccw = p.climb != p.external;
  g.topDown = ccw != p.rightHand;
  g.turn = ccw ? 1.0 : -1.0;
  g.axis = {p.positionX, p.positionY, 0.0};
  g.normal = {0.0, 0.0, g.turn};
  if (p.radiusCompensation) {
    g.compensationFlag = p.climb ? NCFlagCompensationLeft : NCFlagCompensationRight;
  }
  g.tanTaper = std::tan(radians(p.taperAngle));
  return g;
}

ToolpathFailure planPass(const ToolpathParameters& p, const JobGeometry& job,
                         const ToolpathLevel& level, int passIndex, PassGeometry& pass) {
  if (p.taperAngle < 0.0) {
    return ToolpathFailure::NegativeTaper;
  }
  if (!(job.pitch > 0.0)) {
    return ToolpathFailure::NoPitch;
  }
  if (!(level.length > 0.0)) {
    return ToolpathFailure::EmptyLevel;
  }

  // Radii at the bottom of the helix; a cone changes them toward its top.
  double diameter = p.passDiameter[passIndex];
  if (job.rowReach > 0.0 && p.taperAngle != 0.0) {
    const double levelRise = std::abs(level.zTop - p.top - level.length + job.totalLength);
    diameter += (p.external ? -1.0 : 1.0) * 2.0 * levelRise * job.tanTaper;
  }
  // The path is the tool centre's; with radius compensation the control is
  // given its contour.
  const double toolDiameter = 2.0 * p.toolRadius;
  const double side = p.external ? 1.0 : -1.0;
  const double r = std::max(0.0, diameter + side * toolDiameter) / 2.0;
  const double coneGrowth =
      p.taperAngle > 0.0 ? (p.external ? -1.0 : 1.0) * job.tanTaper * level.length : 0.0;
  const double rTop = r + coneGrowth;
  pass.centreRadius = r;
  pass.centreRadiusTop = rTop;
  if (rTop < 0.0) {
    return ToolpathFailure::ToolDoesNotFit;
  }
  if (!(r > kMinPathRadius)) {
    // Inside a hole a tool centre on the axis means a tool too wide to turn.
    return p.external ? ToolpathFailure::NoPathRadius : ToolpathFailure::ToolDoesNotFit;
  }

  // A lead radius of 0 or less means no lead arc.
  pass.leadIn = p.leadInRadius[passIndex];
  pass.leadOut = p.leadOutRadius[passIndex];
  if (!p.external) {
    internalLeadRadii(p, job, level, passIndex, pass.leadIn, pass.leadOut);
    pass.leadIn = std::min(pass.leadIn, r / kInternalLeadLimit);
    pass.leadOut = std::min(pass.leadOut, r / kInternalLeadLimit);
  }
  pass.leadIn = std::max(0.0, pass.leadIn);
  pass.leadOut = std::max(0.0, pass.leadOut);

  const double zTop = level.zTop;
  const double zBottom = level.zTop - level.length;
  pass.helixCentre = atHeight(job.axis, zBottom);
  pass.helixSweepRadians = 2.0 * std::numbers::pi * level.length / job.pitch;
  if (pass.helixSweepRadians > kMaxHelixRadians) {
    return ToolpathFailure::TooManyTurns;
  }

  // The helix starts on the +X side of the axis and turns, going up, the way
  // the thread's hand says.
  const double hand = p.rightHand ? 1.0 : -1.0;
  const double topAngle = job.topDown ? 0.0 : hand * pass.helixSweepRadians;
  const double bottomAngle = job.topDown ? -hand * pass.helixSweepRadians : 0.0;
  const Point3 bottomPoint = atHeight(job.axis + rotated({r, 0.0, 0.0}, bottomAngle), zBottom);
  const Point3 topPoint = atHeight(job.axis + rotated({rTop, 0.0, 0.0}, topAngle), zTop);
  pass.start = job.topDown ? topPoint : bottomPoint;
  pass.end = job.topDown ? bottomPoint : topPoint;

  pass.startRadial = planarUnit(pass.start - job.axis);
  pass.endRadial = planarUnit(pass.end - job.axis);
  if (p.taperAngle != 0.0) {
    // A cone's arcs are centred a little off the axis; a lead centred on the
    // line to the axis would meet them at a kink.
    const std::vector<ConeArc> cone =
        coneArcs(pass.start, pass.end, job.axis, job.turn, pass.helixSweepRadians);
    if (cone.empty()) {
      return ToolpathFailure::EmptyLevel;
    }
    pass.startRadial = planarUnit(pass.start - cone.front().centre);
    pass.endRadial = planarUnit(pass.end - cone.back().centre);
  }

  // The lead-in arc ends on the helix, tangent to it, turning the same way.
  const Point3& radial = pass.startRadial;
  const double sweepIn = p.leadInSweep[passIndex];
  pass.leadInCentre = pass.start - radial * pass.leadIn;
  pass.leadInRise = (job.topDown ? 1.0 : -1.0) * (sweepIn / 360.0) * job.pitch * pass.leadIn /
                    (job.topDown ? pass.centreRadiusTop : pass.centreRadius);
  const double entryHeight = pass.start.z + pass.leadInRise;
  pass.leadInStart = atHeight(
      pass.leadInCentre + rotated(radial, -job.turn * radians(sweepIn)) * pass.leadIn, entryHeight);

  pass.leadOutCentre = pass.end - pass.endRadial * pass.leadOut;
  pass.leadOutEnd = pass.end;
  if (pass.leadOut > 0.0) {
    const double sweepOut = radians(p.leadOutSweep[passIndex]);
    pass.leadOutEnd =
        atHeight(pass.leadOutCentre + rotated(pass.end - pass.leadOutCentre, job.turn * sweepOut),
                 pass.end.z);
  }

  if (p.external) {
    // Enter along the tangent of the lead circle.
    const Point3 tangent = travelTangent(pass.leadInCentre, pass.leadInStart, radial, job.turn);
    pass.approach = atHeight(pass.leadInStart - tangent * p.leadDistance, entryHeight);
  } else {
    pass.approach = atHeight(job.axis, entryHeight);
  }
  return ToolpathFailure::None;
}
