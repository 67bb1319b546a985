#include "util/nc_analyze.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "util/nc_flags.h"
#include "util/nc_identifiers.h"
#include "util/units.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTiny = 1e-9;
constexpr double kFeetPerMetre = 3.280839895013124;
constexpr double kMetresPerFoot = 0.30479999999999996;
// Chord tolerance and piece limit when a constant-surface-speed arc is followed piecewise.
constexpr double kArcChordTolerance = 0.001;
constexpr int kMaxArcPieces = 40;

double unitFactor(std::int32_t from, std::int32_t to) {
  const bool fromInch = from == kUnitInch;
  const bool toInch = to == kUnitInch;
  if (fromInch == toInch) {
    return 1.0;
  }
  return fromInch ? kMillimetresPerInch : 1.0 / kMillimetresPerInch;
}

}  // namespace

// The geometry of an arc move in analysis units: the start S, the centre C0 moved into the plane
// of S, the unit directions U (towards S) and W (90 degrees further along the turn), the start
// and end radius, the axial advance b and the sweep.
struct NCAnalyze::ArcGeometry {
  Point3 start;
  Point3 centre;
  Point3 normal;
  Point3 u;
  Point3 w;
  double startRadius = 0.0;
  double endRadius = 0.0;
  double advance = 0.0;
  double sweep = 0.0;

  Point3 pointAt(double fraction) const {
    const double radius = startRadius + (endRadius - startRadius) * fraction;
    const double angle = sweep * fraction;
    return centre + (advance * fraction) * normal + (radius * std::cos(angle)) * u +
           (radius * std::sin(angle)) * w;
  }
};

namespace {

using ArcGeometry = NCAnalyze::ArcGeometry;

ArcGeometry arcGeometry(const Point3& start, const Point3& centre, const Point3& end,
                        const Point3& normal) {
  ArcGeometry arc;
  arc.start = start;
  arc.normal = normal;
  arc.advance = dot(end - start, normal);
  arc.centre = centre - dot(centre - start, normal) * normal;
  arc.startRadius = length(start - arc.centre);
  if (arc.startRadius > 0.0) {
    arc.u = (1.0 / arc.startRadius) * (start - arc.centre);
  }
  arc.w = cross(normal, arc.u);
  const Point3 endOffset = end - arc.advance * normal - arc.centre;
  arc.endRadius = length(endOffset);
  double sweep = std::atan2(dot(arc.w, endOffset), dot(arc.u, endOffset));
  if (sweep < 0.0) {
    sweep = sweep > -kTiny ? 0.0 : sweep + 2.0 * kPi;
  }
  // A start on the axis has no direction to measure a sweep from.
  arc.sweep = arc.startRadius > 0.0 && std::isfinite(sweep) ? sweep : 0.0;
  return arc;
}

double arcLength(const ArcGeometry& arc) {
  if (!(arc.sweep > kTiny)) {
    return 0.0;
  }
  return std::hypot(arc.endRadius * arc.sweep, arc.advance);
}

}  // namespace

bool NCAnalyze::beginStream() {
  sectionCount = 0;
  noStartForRapid = true;
  noStartForFeed = true;
  constantSurfaceSpeed = false;
  return true;
}

bool NCAnalyze::defineSection(const NCSection& newSection) {
  section = newSection;
  return true;
}

bool NCAnalyze::defineTool(const NCTool& newTool) {
  tool = newTool;
  return true;
}

bool NCAnalyze::beginSection() {
  sectionTime = 0.0;
  sectionDwell = 0.0;
  ++sectionCount;
  scale = unitFactor(section.unit, analysisUnit);
  milling = section.type != 1;
  perRevolution = section.feedMode == 1;
  constantSurfaceSpeed = tool.cssMode == 1;
  spindleRpm = tool.spindleSpeed;
  if (constantSurfaceSpeed) {
    const bool inchSection = section.unit == kUnitInch;
    if (tool.metric != 0) {
      surfaceSpeed = tool.surfaceSpeed / 1000.0 * (inchSection ? kFeetPerMetre : 1.0);
    } else {
      surfaceSpeed = tool.surfaceSpeed / 12.0 * (inchSection ? 1.0 : kMetresPerFoot);
    }
  }
  maxRpm = tool.maximumSpindleSpeed > 0.0 ? tool.maximumSpindleSpeed : maxRpmParameter;
  if (section.startUnknown) {
    noStartForRapid = true;
    noStartForFeed = true;
  }
  return true;
}

bool NCAnalyze::endSection() {
  if (sectionCount <= 1) {
    totalTime = sectionTime;
    totalDwell = sectionDwell;
  } else {
    totalTime += sectionTime;
    totalDwell += sectionDwell;
  }
  return true;
}

bool NCAnalyze::setTextParameter(std::string_view name, std::string_view value) {
  if (name == util::nc_id::kMachiningType) {
    milling = value != "turning";
    perRevolution = !milling;
  }
  return true;
}

bool NCAnalyze::setIntegerParameter(std::string_view name, std::int32_t value) {
  if (name == util::nc_id::kFeedUnit) {
    if (value >= 0 && value <= 2) {
      perRevolution = value == 1;
      inverseTime = value == 2;
    }
  } else if (name == util::nc_id::kConstantSurfaceSpeed) {
    if (constantSurfaceSpeed && value == 0) {
      // Switching off keeps the speed that was in effect at the current diameter.
      spindleRpm = rpmAt(2.0 * std::fabs(position.y / scale));
    }
    constantSurfaceSpeed = value != 0;
  }
  return true;
}

bool NCAnalyze::setRealParameter(std::string_view name, double value) {
  if (name == util::nc_id::kSpindleRpm) {
    spindleRpm = std::fabs(value);
  } else if (name == util::nc_id::kSpindleSpeed) {
    (constantSurfaceSpeed ? surfaceSpeed : spindleRpm) = std::fabs(value);
  } else if (name == util::nc_id::kMaximumSpindleSpeed) {
    maxRpmParameter = value > 0.0 ? value : 1e10;
  }
  return true;
}

bool NCAnalyze::dwell(double value, std::int32_t flags) {
  double seconds = value;
  if ((flags & NCFlagDwellRevolutions) != 0) {
    seconds = spindleRpm > 0.0 ? value / spindleRpm * 60.0 : 0.0;
  }
  sectionDwell += seconds;
  noStartForFeed = false;
  return true;
}

bool NCAnalyze::rapid(const Point3& to, std::int32_t) {
  startRapid(to);
  position = scale * to;
  return true;
}

bool NCAnalyze::rapidWithAxis(const Point3& to, const Point3&, std::int32_t) {
  startRapid(to);
  position = scale * to;
  return true;
}

bool NCAnalyze::linear(const Point3& to, double feed, std::int32_t) {
  startFeed(to);
  const Point3 target = scale * to;
  const double distance = length(target - position);
  if (inverseTime) {
    sectionTime += feed > 0.0 ? 1.0 / feed : 0.0;
  } else if (followsSurfaceSpeed()) {
    sectionTime += surfaceSpeedLineTime(position, target, feed);
  } else {
    sectionTime += timeAtFeed(distance, effectiveFeed(feed, to));
  }
  position = target;
  return true;
}

bool NCAnalyze::linearWithAxis(const Point3& to, const Point3&, double feed, std::int32_t) {
  startFeed(to);
  const Point3 target = scale * to;
  sectionTime += timeAtFeed(length(target - position), effectiveFeed(feed, to));
  position = target;
  return true;
}

bool NCAnalyze::arcCounterClockwise(const Point3& centre, const Point3& end, const Point3& normal,
                                    double feed, std::int32_t) {
  arcMove(centre, end, normal, feed);
  return true;
}

bool NCAnalyze::arcClockwise(const Point3& centre, const Point3& end, const Point3& normal,
                             double feed, std::int32_t) {
  arcMove(centre, end, -normal, feed);
  return true;
}

void NCAnalyze::arcMove(const Point3& centre, const Point3& end, const Point3& normal,
                        double feed) {
  startFeed(end);
  const ArcGeometry arc = arcGeometry(position, scale * centre, scale * end, normal);
  addArcTime(arc, arcLength(arc), end, feed);
  position = scale * end;
}

bool NCAnalyze::arcBySweep(const Point3& centre, const Point3& end, const Point3& normal,
                           double sweep, double feed, std::int32_t) {
  startFeed(end);
  ArcGeometry arc =
      arcGeometry(position, scale * centre, scale * end, sweep >= 0.0 ? normal : -normal);
  arc.sweep = std::fabs(sweep);
  addArcTime(arc, arcLength(arc), end, feed);
  position = scale * end;
  return true;
}

bool NCAnalyze::circleCounterClockwise(const Point3& centre, const Point3& end,
                                       const Point3& normal, double feed, std::int32_t) {
  circleMove(centre, end, normal, feed);
  return true;
}

bool NCAnalyze::circleClockwise(const Point3& centre, const Point3& end, const Point3& normal,
                                double feed, std::int32_t) {
  circleMove(centre, end, -normal, feed);
  return true;
}

void NCAnalyze::circleMove(const Point3& centre, const Point3& end, const Point3& normal,
                           double feed) {
  startFeed(end);
  const Point3 scaledCentre = scale * centre;
  const Point3 scaledEnd = scale * end;
  ArcGeometry arc = arcGeometry(position, scaledCentre, scaledEnd, normal);
  arc.sweep = 2.0 * kPi;
  const double turn = 2.0 * kPi * length(scaledCentre - scaledEnd);
  addArcTime(arc, std::hypot(turn, dot(scaledEnd - position, normal)), end, feed);
  position = scaledEnd;
}

void NCAnalyze::startRapid(const Point3& to) {
  if (noStartForRapid && noStartForFeed) {
    position = scale * to;
  }
  noStartForRapid = false;
}

void NCAnalyze::startFeed(const Point3& to) {
  if (noStartForRapid && noStartForFeed) {
    position = scale * to;
  }
  noStartForFeed = false;
}

bool NCAnalyze::followsSurfaceSpeed() const {
  return !milling && perRevolution && constantSurfaceSpeed;
}

double NCAnalyze::surfaceUnitFactor() const {
  return section.unit == kUnitInch ? 12.0 : 1000.0;
}

double NCAnalyze::rpmAt(double diameter) const {
  double rpm = spindleRpm;
  if (constantSurfaceSpeed) {
    rpm = std::fabs(diameter) < kTiny ? 1000.0
                                      : surfaceSpeed * surfaceUnitFactor() / (diameter * kPi);
  }
  return std::min(rpm, maxRpm);
}

double NCAnalyze::effectiveFeed(double feed, const Point3& end) const {
  if (feed <= 0.0) {
    return 0.0;
  }
  if (inverseTime) {
    return length(end - position) * scale * feed;
  }
  if (!perRevolution) {
    return scale * feed;
  }
  return scale * feed * (milling ? spindleRpm : rpmAt(2.0 * std::fabs(end.y)));
}

double NCAnalyze::timeAtFeed(double distance, double feed) {
  return feed >= kTiny ? distance / feed : 0.0;
}

// The time of a straight cut while the spindle follows the turning diameter: the mean of the
// diameters at both ends sets the speed.
double NCAnalyze::surfaceSpeedLineTime(const Point3& from, const Point3& to, double feed) const {
  const double surface = surfaceSpeed * surfaceUnitFactor();
  if (surface <= 0.0 || feed <= 0.0) {
    return 0.0;
  }
  const double meanDiameter = (std::fabs(2.0 * from.y) + std::fabs(2.0 * to.y)) / 2.0;
  return meanDiameter * kPi * length(to - from) / (surface * feed);
}

void NCAnalyze::addArcTime(const ArcGeometry& arc, double length, const Point3& end, double feed) {
  if (inverseTime) {
    sectionTime += feed > 0.0 ? 1.0 / feed : 0.0;
    return;
  }
  if (!followsSurfaceSpeed()) {
    sectionTime += timeAtFeed(length, effectiveFeed(feed, end));
    return;
  }
  const double radius = std::max(arc.startRadius, arc.endRadius);
  int pieces = 1;
  if (radius > kArcChordTolerance) {
    const double pieceSweep = 2.0 * std::acos(1.0 - kArcChordTolerance / radius);
    const double count = std::floor(arc.sweep / pieceSweep) + 1.0;
    pieces = count < kMaxArcPieces ? static_cast<int>(count) : kMaxArcPieces;
  }
  Point3 from = arc.start;
  for (int i = 1; i <= pieces; ++i) {
    const Point3 to = arc.pointAt(static_cast<double>(i) / pieces);
    sectionTime += surfaceSpeedLineTime(from, to, feed);
    from = to;
  }
}
