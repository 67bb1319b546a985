#include "thread_nci.h"

#include <cmath>
#include <numbers>

#include "util/compact_nci_writer.h"
#include "util/handle_output_stream.h"
#include "util/nc_cycle.h"
#include "util/nc_identifiers.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRetract = 25.0;

Point3 onCircle(const Point3& centre, double radius, double angle, double z) {
  return {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle), z};
}

// Direction of travel at `point` on a circle about `centre` turning by `turn` (+1 ccw).
Point3 tangent(const Point3& centre, const Point3& point, double turn) {
  const double radius = std::hypot(point.x - centre.x, point.y - centre.y);
  return {-turn * (point.y - centre.y) / radius, turn * (point.x - centre.x) / radius, 0.0};
}

struct Pass {
  double toolCentreRadius;
  double pathRadius;
};

Pass passGeometry(const ThreadJob& job, int pass) {
  const double shortfall = 0.15 * (job.passes - 1 - pass);
  const double diameter = job.diameter + (job.internal ? -shortfall : shortfall);
  const double sign = job.internal ? -1.0 : 1.0;
  const double toolCentre = (diameter + sign * job.toolDiameter) / 2.0;
  return {toolCentre, job.compensation ? diameter / 2.0 : toolCentre};
}

bool counterClockwise(const ThreadJob& job) {
  return job.climb != !job.internal;
}
bool topDown(const ThreadJob& job) {
  return counterClockwise(job) != job.rightHand;
}

// A cone cannot be one arc: quarter turns, each a circle through its ends on the cone
// with the cone's radius halfway, centred on the side of the axis, as the toolpath cuts
// pipe threads.
void emitCone(const ThreadJob& job, const Point3& axis, double startRadius, double startZ,
              double endZ, double sweep, std::int32_t flags, util::NCCycle& cycle) {
  const double turn = counterClockwise(job) ? 1.0 : -1.0;
  const int pieces = static_cast<int>(std::ceil(sweep / (kPi / 2.0)));
  const auto radiusAt = [&](double share) {
    return startRadius + job.taperPerTurn * share * sweep / (2.0 * kPi);
  };
  const auto pointAt = [&](int piece) {
    const double share = static_cast<double>(piece) / pieces;
    return onCircle(axis, radiusAt(share), turn * share * sweep, startZ + share * (endZ - startZ));
  };
  for (int piece = 0; piece < pieces; ++piece) {
    const Point3 from = pointAt(piece);
    const Point3 to = pointAt(piece + 1);
    const double radius = radiusAt((piece + 0.5) / pieces);
    const double halfChord = std::hypot(to.x - from.x, to.y - from.y) / 2.0;
    const Point3 across{-(to.y - from.y) / (2.0 * halfChord), (to.x - from.x) / (2.0 * halfChord),
                        0.0};
    const Point3 middle = 0.5 * (from + to);
    const double offset = std::sqrt(radius * radius - halfChord * halfChord);
    const Point3 one = middle + offset * across;
    const Point3 other = middle - offset * across;
    const auto fromAxis = [&](const Point3& p) { return std::hypot(p.x - axis.x, p.y - axis.y); };
    Point3 centre = fromAxis(one) <= fromAxis(other) ? one : other;
    centre.z = from.z;
    const double fromAngle = std::atan2(from.y - centre.y, from.x - centre.x);
    const double toAngle = std::atan2(to.y - centre.y, to.x - centre.x);
    double pieceSweep = std::remainder(turn * (toAngle - fromAngle), 2.0 * kPi);
    if (pieceSweep <= 0.0) {
      pieceSweep += 2.0 * kPi;
    }
    cycle.arcTo(centre, to, Point3{0.0, 0.0, turn}, flags, pieceSweep, kThreadHelixFeed);
  }
}

void emitPass(const ThreadJob& job, int pass, util::NCStream& stream, util::NCCycle& cycle) {
  const Pass geometry = passGeometry(job, pass);
  const Point3 axis{job.centreX, job.centreY, 0.0};
  const double turn = counterClockwise(job) ? 1.0 : -1.0;
  const double toolRadius = job.toolDiameter / 2.0;
  const double length = job.depth + job.pitch;
  const double sweep = 2.0 * kPi * length / job.pitch;
  const double startZ = topDown(job) ? 0.0 : -length;
  const double endZ = topDown(job) ? -length : 0.0;
  const double endAngle = turn * sweep;
  const std::int32_t compensationFlag =
      !job.compensation ? 0 : (job.climb ? NCFlagCompensationLeft : NCFlagCompensationRight);
  const Point3 normal{0.0, 0.0, turn};

  // Lead arcs: inside the hole for internal threads, outside the part for external ones;
  // both meet the helix tangentially and turn the tool with it.
  const double leadCentreRadius = geometry.toolCentreRadius / 2.0;
  const double leadRadius =
      job.internal ? leadCentreRadius + (job.compensation ? toolRadius : 0.0) : job.toolDiameter;
  const double leadSide = job.internal ? -1.0 : 1.0;
  const double leadTurn = job.internal ? turn : -turn;
  const double leadSweep = kPi / 2.0;

  const Point3 start = onCircle(axis, geometry.pathRadius, 0.0, startZ);
  const Point3 leadCentre{start.x + leadSide * leadRadius, start.y, startZ};
  const double leadStartAngle = (job.internal ? 0.0 : kPi) - leadTurn * leadSweep;
  const Point3 leadStart = onCircle(leadCentre, leadRadius, leadStartAngle, startZ);

  const Point3 entry =
      job.internal ? Point3{axis.x, axis.y, startZ}
                   : leadStart - job.toolDiameter * tangent(leadCentre, leadStart, leadTurn);
  if (pass == 0) {
    cycle.rapidTo(cycle.pointAtHeight(kRetract, entry), 0);
  } else if (!job.internal) {
    cycle.rapidTo(cycle.pointAtHeight(kRetract, cycle.position), 0);
    cycle.rapidTo(cycle.pointAtHeight(kRetract, entry), 0);
  }
  cycle.rapidTo(cycle.pointAtHeight(startZ + job.pitch, entry), 0);
  cycle.linearTo(entry, 0);
  if (job.compensation) {
    stream.setTextParameter(util::nc_id::kRadiusCompensation, job.climb ? "left" : "right");
  }
  cycle.linearTo(leadStart, compensationFlag);
  cycle.arcCounterClockwiseTo(leadCentre, start, Point3{0.0, 0.0, leadTurn}, compensationFlag,
                              kThreadLeadFeed);
  const double endRadius = geometry.pathRadius + job.taperPerTurn * sweep / (2.0 * kPi);
  const Point3 end = onCircle(axis, endRadius, endAngle, endZ);
  if (job.taperPerTurn == 0.0) {
    // The normal gives the turning sense; the sweep is the angle turned, always positive.
    cycle.arcTo(Point3{axis.x, axis.y, startZ}, end, normal, compensationFlag, sweep,
                kThreadHelixFeed);
  } else {
    emitCone(job, axis, geometry.pathRadius, startZ, endZ, sweep, compensationFlag, cycle);
  }
  const Point3 outward{std::cos(endAngle), std::sin(endAngle), 0.0};
  const Point3 outCentre = end + (leadSide * leadRadius) * outward;
  const double outStartAngle = std::atan2(end.y - outCentre.y, end.x - outCentre.x);
  const Point3 leadEnd =
      onCircle(outCentre, leadRadius, outStartAngle + leadTurn * leadSweep, endZ);
  cycle.arcCounterClockwiseTo(outCentre, leadEnd, Point3{0.0, 0.0, leadTurn}, compensationFlag,
                              kThreadLeadFeed);
  const Point3 exit = job.internal
                          ? Point3{axis.x, axis.y, endZ}
                          : leadEnd + job.toolDiameter * tangent(outCentre, leadEnd, leadTurn);
  cycle.linearTo(exit, 0);
}

}  // namespace

std::string ThreadJob::name() const {
  return std::string(internal ? "internal" : "external") + (climb ? "_climb" : "_conventional") +
         (rightHand ? "_right" : "_left") + (compensation ? "_comp" : "_centre") + "_" +
         std::to_string(passes) + "pass" + (taperPerTurn != 0.0 ? "_taper" : "");
}

ThreadHelix expectedHelix(const ThreadJob& job) {
  const double length = job.depth + job.pitch;
  const bool down = topDown(job);
  return {down ? -job.pitch : job.pitch, counterClockwise(job),
          passGeometry(job, job.passes - 1).toolCentreRadius, 0.0, -length};
}

void writeThreadNci(const ThreadJob& job, const std::filesystem::path& file) {
  util::FileOutputStream output(file);
  util::CompactNCIWriter writer(&output);
  writer.beginStream();
  NCSection section;
  section.optionC = 1;
  writer.defineSection(section);
  NCTool tool;
  tool.type = 5;
  tool.diameter = job.toolDiameter;
  tool.fluteLength = 2.0 * job.toolDiameter;
  tool.toolNumber = job.toolNumber;
  tool.spindleSpeed = 3979.0;
  tool.diameterOffset = job.diameterOffset;
  tool.lengthOffset = job.lengthOffset;
  tool.description = u"THREADMILL TM-8";
  writer.defineTool(tool);
  writer.beginSection();
  util::NCCycle cycle(&writer);
  for (int pass = 0; pass < job.passes; ++pass) {
    emitPass(job, pass, writer, cycle);
  }
  cycle.rapidTo(cycle.pointAtHeight(kRetract, cycle.position), 0);
  writer.endSection();
  writer.endStream();
  output.close();
}
