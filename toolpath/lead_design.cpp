#include "toolpath/lead_design.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "toolpath/thread_geometry.h"
#include "util/units.h"

namespace {

constexpr double kInternalWallClearance = 0.3;
constexpr double kExternalCrestClearance = 0.5;

double degrees(double radians) {
  return radians * 180.0 / std::numbers::pi;
}

// Diameter whose surface speed the cutting speed refers to: the threadmill's
// cutting diameter, for a taper threadmill that of its smallest row.
double effectiveCuttingDiameter(const ToolpathParameters& params, const ToolRecord& tool) {
  if (!params.taperTool) {
    return tool.dc;
  }
  return tool.dc - (kMillimetresPerInch / tool.tpi) * tool.tooth_rows * kPipeTaper;
}

double helixSpindleSpeed(const ToolpathParameters& params, const ToolpathInputs& inputs) {
  const double de = effectiveCuttingDiameter(params, inputs.tool);
  return inputs.cutting.cuttingSpeed * 1000.0 / (de * std::numbers::pi);
}

double edgeFeed(const ToolpathParameters& params, const ToolpathInputs& inputs) {
  return inputs.tool.flutes * inputs.cutting.feedPerTooth * params.spindleSpeed;
}

// The taper threadmill cuts the wide end of the thread on the lead that lies
// there: the lead-in when milling downward, the lead-out when milling upward.
bool leadAtWideEnd(const ToolpathParameters& params, int k) {
  return (!params.upCut && k == 0) || (params.upCut && k == 1);
}

void designInternalLeads(ToolpathParameters& params, const ToolpathInputs& inputs) {
  const double tp = params.toolPitch;
  const double gap = params.startDiameter / 2.0 - params.toolDiameter / 2.0;
  const double clearance = gap < kInternalWallClearance ? gap / 1.1 : kInternalWallClearance;
  const double feedAtEdge = edgeFeed(params, inputs);
  const double nh = helixSpindleSpeed(params, inputs);
  const double de = effectiveCuttingDiameter(params, inputs.tool);

  for (int i = 0; i < params.passCount; ++i) {
    for (int k = 0; k < 2; ++k) {
      const double dt = params.taperTool ? params.toolCompDiameter : params.toolDiameter;
      double dp = params.leadDiameter[i];
      const double taperAllowance = taperRowAllowance(params);
      if (params.taperTool) {
        if (leadAtWideEnd(params, k)) {
          dp += params.stairs ? tp * kPipeTaper : (params.depth + tp) * kPipeTaper;
        }
      }
      // The farthest the tool centre may be from the axis while the tool stays
      // clear of the drilled wall.
      const double r1 = params.startDiameter / 2.0 - (dt / 2.0 + clearance + taperAllowance);
      const double q = dp / 2.0 - (dp + dt) / 4.0;
      const double alpha = std::acos((r1 / 2.0) / q);
      const double x = r1 * std::cos(alpha);
      const double y = r1 * std::sin(alpha);
      const double d1 = std::abs(y);
      const double d2 = std::abs(x - q);
      double sweep = 90.0;
      if (q > x) {
        sweep = 90.0 + degrees(std::atan(d2 / d1));
      } else if (x > q) {
        sweep = 90.0 - degrees(std::atan(d2 / d1));
      }
      sweep = std::clamp(sweep, 1.0, 180.0);
      const double radius = internalLeadRadius(dp, dt);
      const double centreDiameter = (dp + dt) / 2.0;
      const double feed = feedAtEdge * (centreDiameter - dt) / centreDiameter;

      (k == 0 ? params.leadInSweep : params.leadOutSweep)[i] = sweep;
      (k == 0 ? params.leadInRadius : params.leadOutRadius)[i] = radius;
      (k == 0 ? params.leadInFeed : params.leadOutFeed)[i] = feed;

      const double dh =
          params.taperTool ? inputs.thread.gaugeDiameter - params.depth * kPipeTaper : dp;
      params.helixFeed[i] = nh * inputs.cutting.feedPerTooth * inputs.tool.flutes * (dh - de) / dh;
    }
  }
}

void designExternalLeads(ToolpathParameters& params, const ToolpathInputs& inputs) {
  const double tp = params.toolPitch;
  const double h = profileDoubleDepth(tp);
  const double gm = inputs.thread.gaugeFinishDiameter;
  const double la = inputs.thread.extLength;
  const double lb = inputs.thread.gaugeLength;
  const double dLast = params.leadDiameter[params.passCount - 1];
  const double feedAtEdge = edgeFeed(params, inputs);
  const double nh = helixSpindleSpeed(params, inputs);
  const double de = effectiveCuttingDiameter(params, inputs.tool);
  const double cos45 = std::cos(std::numbers::pi / 4.0);
  const double sin45 = std::sin(std::numbers::pi / 4.0);

  for (int i = 0; i < params.passCount; ++i) {
    for (int k = 0; k < 2; ++k) {
      const double dp = params.leadDiameter[i];
      const bool wideEnd = leadAtWideEnd(params, k);
      double dq = dp;
      if (params.taperTool && !wideEnd) {
        dq = dp - (params.stairs ? tp * kPipeTaper : (params.depth + tp) * kPipeTaper);
      }
      const double dt = params.toolDiameter;

      double dr = dq - h;
      if (params.taperTool) {
        double x1 = 0.0;
        if (params.stairs) {
          x1 = (params.depth - lb) * kPipeTaper + gm + (wideEnd ? tp * kPipeTaper : 0.0);
        } else if (wideEnd) {
          x1 = (params.depth - la) * kPipeTaper + gm + (la - lb + tp) * kPipeTaper;
        } else {
          x1 = gm - lb * kPipeTaper;
        }
        dr = dp - dLast + x1;
      } else if (params.gaugeData) {
        dr = gm + dp - dLast;
      }

      // In the plane of the thread's axis (at the origin), with the root point R
      // on the +x axis:
      //  - R = (rr, 0) on the root circle; Q = (qx, qy), the reference point
      //    0.5 outside the crest at 45 degrees.
      //  - The contour's lead circle touches the root circle at R, so its
      //    centre lies on the x axis, and it passes through Q, so its centre
      //    lies on the perpendicular bisector of RQ. The chord RQ makes the
      //    angle beta with the x axis and hc is half its length; the bisector
      //    meets the x axis d = hc / cos(beta) from R. The lead circle has
      //    radius d and centre (-kk, 0), kk = d - rr: wider than the root
      //    circle and touching it from outside the thread.
      //  - The tool centre runs on the circle of radius d + rt about the same
      //    centre. It crosses the clearance circle (radius `reach`: crest +
      //    0.5 + tool radius) where x^2 + y^2 = reach^2 and
      //    (x + kk)^2 + y^2 = (d + rt)^2, that is at x = m, y = nn.
      //  - The lead radius is the tool centre's, the distance from the lead
      //    centre to (m, nn); the sweep is the angle at the lead centre from
      //    R to that crossing: the part of the lead outside the clearance.
      const double rq = dq / 2.0;
      const double rr = dr / 2.0;
      const double rt = dt / 2.0;
      const double qr = rq + kExternalCrestClearance;
      const double qx = qr * cos45;
      const double qy = qr * sin45;
      const double beta = std::atan(qy / std::max(0.1, rr - qx));
      const double hc = 0.5 * std::sqrt((rr - qx) * (rr - qx) + qy * qy);
      const double d = hc / std::cos(beta);
      const double kk = d - rr;
      const double reach = rq + rt + kExternalCrestClearance;
      const double m = ((d + rt) * (d + rt) - reach * reach - kk * kk) / (2.0 * kk);
      const double nn = std::sqrt(reach * reach - m * m);
      const double radius = std::sqrt(nn * nn + (m + kk) * (m + kk));
      const double sweep =
          std::clamp(degrees(std::atan(std::abs(nn) / std::abs(kk + m))), 5.0, 180.0);
      const double feed = feedAtEdge * (rt + radius) / radius;

      (k == 0 ? params.leadInRadius : params.leadOutRadius)[i] = radius;
      (k == 0 ? params.leadInSweep : params.leadOutSweep)[i] = sweep;
      (k == 0 ? params.leadInFeed : params.leadOutFeed)[i] = feed;

      const double dh = params.taperTool ? dr : dq;
      params.helixFeed[i] = nh * inputs.cutting.feedPerTooth * inputs.tool.flutes * (dh + de) / dh;
    }
  }
}

}  // namespace

double taperRowAllowance(const ToolpathParameters& params) {
  return params.taperTool ? (params.depth + params.toolPitch) * kPipeTaper / 2.0 : 0.0;
}

double internalLeadRadius(double leadDiameter, double toolDiameter) {
  return std::max(0.0, (leadDiameter + toolDiameter) / 4.0 - toolDiameter / 2.0);
}

void designLeads(ToolpathParameters& params, const ToolpathInputs& inputs) {
  if (params.external) {
    designExternalLeads(params, inputs);
  } else {
    designInternalLeads(params, inputs);
  }
}
