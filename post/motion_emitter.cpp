#include "post/motion_emitter.h"

#include <cmath>
#include <numbers>

#include "post/angle_helix.h"
#include "post/number_format.h"
#include "post/plane_coordinates.h"
#include "post/post_error.h"
#include "util/units.h"

namespace post {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kAngleTolerance = 1e-9;
// How far, in units of the coordinate resolution, a helix block turned by angle may end
// from its programmed end point.
constexpr double kAimingUnits = 2.0;

const char* compensationName(Compensation compensation) {
  switch (compensation) {
    case Compensation::Left:
      return "left";
    case Compensation::Right:
      return "right";
    case Compensation::Off:
      break;
  }
  return "off";
}

const char* planeName(Plane plane) {
  switch (plane) {
    case Plane::XY:
      return "XY";
    case Plane::ZX:
      return "ZX";
    case Plane::YZ:
      return "YZ";
  }
  return "XY";
}

}  // namespace

MotionEmitter::MotionEmitter(Configuration& configuration, bool metric)
    : configuration_(configuration), scale_(metric ? 1.0 : 1.0 / kMillimetresPerInch) {}

Point3 MotionEmitter::toOutput(const Point3& millimetres) const {
  const int decimals = configuration_.coordinateFormat().decimals;
  return {roundToDecimals(millimetres.x * scale_, decimals),
          roundToDecimals(millimetres.y * scale_, decimals),
          roundToDecimals(millimetres.z * scale_, decimals)};
}

double MotionEmitter::roundFeed(double millimetresPerMinute) const {
  const double feed =
      roundToDecimals(millimetresPerMinute * scale_, configuration_.feedFormat().decimals);
  if (!(feed > 0.0)) {
    throw PostError("a feed move has the feed rate " + std::to_string(millimetresPerMinute) +
                    " mm/min, which the control cannot run");
  }
  return feed;
}

void MotionEmitter::emit(const Motion& motion) {
  if (motion.kind == MotionKind::Arc) {
    if (!position_) {
      throw PostError("record " + std::to_string(motion.record) +
                      ": an arc cannot be the first move, its start is unknown");
    }
    emitArc(motion);
  } else {
    emitStraight(motion);
  }
}

void MotionEmitter::emitStraight(const Motion& motion) {
  const Point3 end = toOutput(motion.end);
  const bool switches = motion.compensation != compensation_;
  if (position_ && *position_ == end && !switches) {
    return;
  }
  if (switches && position_ && position_->x == end.x && position_->y == end.y) {
    throw PostError("record " + std::to_string(motion.record) +
                    ": radius compensation is switched on a move without X or Y travel; controls "
                    "switch it on a move in the plane");
  }
  StraightMove move;
  move.x = end.x;
  move.y = end.y;
  move.z = end.z;
  if (switches) {
    move.compensationChange = compensationName(motion.compensation);
    compensation_ = motion.compensation;
  }
  if (motion.kind == MotionKind::Rapid) {
    configuration_.rapid(move);
  } else {
    move.feed = roundFeed(motion.feed);
    configuration_.linear(move);
  }
  position_ = end;
}

Point3 MotionEmitter::aimByAngle(ArcBlock& block, const Motion& motion, const PlanePoint& from,
                                 const PlanePoint& to, double pieceSweep) const {
  const ControlSettings& settings = configuration_.settings();
  const int decimals = configuration_.coordinateFormat().decimals;
  const Plane plane = motion.plane;
  const PlanePoint exactCentre = toPlane(
      {motion.centre.x * scale_, motion.centre.y * scale_, motion.centre.z * scale_}, plane);
  const AngleHelix helix =
      aimAngleHelix({from, to, exactCentre, pieceSweep, motion.counterClockwise, decimals,
                     settings.angleDecimals});
  // One block's rounding (the pole's, then the angle's) moves the end by less than a unit
  // of the resolution; more means the block cannot be aimed, and the thread would be cut
  // off its flank.
  const double miss = std::hypot(helix.end.u - to.u, helix.end.v - to.v);
  if (miss > kAimingUnits * std::pow(10.0, -decimals)) {
    throw PostError("record " + std::to_string(motion.record) +
                    ": a helix block turned by angle would end " + std::to_string(miss) +
                    " away from its end point");
  }
  const Point3 pole = fromPlane(helix.pole, plane);
  const Point3 offset = settings.absoluteArcCentre
                            ? fromPlane({helix.pole.u, helix.pole.v, 0.0}, plane)
                            : fromPlane({roundToDecimals(helix.pole.u - from.u, decimals),
                                         roundToDecimals(helix.pole.v - from.v, decimals), 0.0},
                                        plane);
  block.i = offset.x;
  block.j = offset.y;
  block.k = offset.z;
  block.centreX = pole.x;
  block.centreY = pole.y;
  block.centreZ = pole.z;
  block.sweep = helix.sweepDegrees;
  block.turns = static_cast<int>(std::ceil(helix.sweepDegrees / 360.0 - kAngleTolerance)) - 1;
  const Point3 end = fromPlane(helix.end, plane);
  block.x = end.x;
  block.y = end.y;
  block.z = end.z;
  return end;
}

double MotionEmitter::toolCentreRadiusShift(const Motion& motion) const {
  if (motion.compensation == Compensation::Off) {
    return 0.0;
  }
  // The tool on the left of a counter-clockwise arc stands towards its centre.
  const bool towardsCentre = (motion.compensation == Compensation::Left) == motion.counterClockwise;
  return towardsCentre ? -toolRadiusMm_ : toolRadiusMm_;
}

int MotionEmitter::blockCount(double sweep) const {
  const ControlSettings& settings = configuration_.settings();
  if (settings.maxExtraTurns > 0) {
    const double perBlock = (settings.maxExtraTurns + 1) * kTwoPi;
    return static_cast<int>(std::ceil(sweep / perBlock - kAngleTolerance));
  }
  const double perBlock = settings.maxArcSweepDegrees * std::numbers::pi / 180.0;
  int count = static_cast<int>(std::ceil(sweep / perBlock - kAngleTolerance));
  if (!settings.fullCircles && sweep / count >= kTwoPi - kAngleTolerance) {
    ++count;
  }
  return count;
}

void MotionEmitter::emitArc(const Motion& motion) {
  const ControlSettings& settings = configuration_.settings();
  const Plane plane = motion.plane;
  const PlanePoint start = toPlane(motion.start, plane);
  const PlanePoint end = toPlane(motion.end, plane);
  const PlanePoint centre = toPlane(motion.centre, plane);
  const double startAngle = std::atan2(start.v - centre.v, start.u - centre.u);
  const double startRadius = std::hypot(start.u - centre.u, start.v - centre.v);
  const double endRadius = std::hypot(end.u - centre.u, end.v - centre.v);
  const double direction = motion.counterClockwise ? 1.0 : -1.0;
  const int count = blockCount(motion.sweep);
  const double pieceSweep = motion.sweep / count;
  const Point3 outputCentre = toOutput(motion.centre);
  const PlanePoint roundedCentre = toPlane(outputCentre, plane);
  const int decimals = configuration_.coordinateFormat().decimals;

  for (int piece = 1; piece <= count; ++piece) {
    const PlanePoint from = toPlane(*position_, plane);
    const double share = static_cast<double>(piece) / count;
    PlanePoint to;
    if (piece == count) {
      to = toPlane(toOutput(motion.end), plane);
    } else {
      const double angle = startAngle + direction * share * motion.sweep;
      const double radius = startRadius + share * (endRadius - startRadius);
      to = toPlane(toOutput(fromPlane(
                       {centre.u + radius * std::cos(angle), centre.v + radius * std::sin(angle),
                        start.w + share * (end.w - start.w)},
                       plane)),
                   plane);
    }
    const double wholeTurns = pieceSweep / kTwoPi;
    const bool full = std::round(wholeTurns) >= 1.0 &&
                      std::abs(wholeTurns - std::round(wholeTurns)) * kTwoPi < 1e-6;
    if (full) {
      to.u = from.u;
      to.v = from.v;
    }
    const Point3 endPoint = fromPlane(to, plane);

    ArcBlock block;
    block.x = endPoint.x;
    block.y = endPoint.y;
    block.z = endPoint.z;
    const Point3 offset =
        settings.absoluteArcCentre
            ? fromPlane({roundedCentre.u, roundedCentre.v, 0.0}, plane)
            : fromPlane({roundToDecimals(roundedCentre.u - from.u, decimals),
                         roundToDecimals(roundedCentre.v - from.v, decimals), 0.0},
                        plane);
    block.i = offset.x;
    block.j = offset.y;
    block.k = offset.z;
    const Point3 centrePoint = fromPlane({roundedCentre.u, roundedCentre.v, from.w}, plane);
    block.centreX = centrePoint.x;
    block.centreY = centrePoint.y;
    block.centreZ = centrePoint.z;
    block.plane = planeName(plane);
    block.clockwise = !motion.counterClockwise;
    block.sweep = pieceSweep * 180.0 / std::numbers::pi;
    block.turns = static_cast<int>(std::ceil(pieceSweep / kTwoPi - kAngleTolerance)) - 1;
    block.axial = roundToDecimals(to.w - from.w, decimals);
    block.full = std::hypot(to.u - from.u, to.v - from.v) == 0.0;
    Point3 reached = endPoint;
    if (settings.helixByAngle && (block.turns > 0 || block.axial != 0.0 || block.full)) {
      reached = aimByAngle(block, motion, from, to, pieceSweep);
    }

    double feed = motion.feed;
    if (settings.compositeArcFeed) {
      // Under radius compensation the control runs F along the tool centre's
      // helix, which climbs more steeply than the contour's on the inside.
      const double centreRadiusShift = toolCentreRadiusShift(motion);
      const double inPlane =
          0.5 * (startRadius + endRadius + 2.0 * centreRadiusShift) * motion.sweep;
      const double along = end.w - start.w;
      feed *= std::sqrt(1.0 + (along * along) / (inPlane * inPlane));
    }
    block.feed = roundFeed(feed);
    configuration_.arc(block);
    position_ = reached;
  }
}

}  // namespace post
