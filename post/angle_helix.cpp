#include "post/angle_helix.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "post/number_format.h"

namespace post {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Below this chord the block closes whole turns: its pole is the centre itself.
constexpr double kClosedChord = 1e-9;

}  // namespace

AngleHelix aimAngleHelix(const AngleHelixRequest& request) {
  const PlanePoint& from = request.from;
  const PlanePoint& target = request.target;
  const double direction = request.counterClockwise ? 1.0 : -1.0;
  const double chordU = target.u - from.u;
  const double chordV = target.v - from.v;
  const double chord = std::hypot(chordU, chordV);

  AngleHelix helix;
  PlanePoint pole = request.centre;
  if (chord > kClosedChord) {
    const double middleU = 0.5 * (from.u + target.u);
    const double middleV = 0.5 * (from.v + target.v);
    const double normalU = -chordV / chord;
    const double normalV = chordU / chord;
    const double along =
        (request.centre.u - middleU) * normalU + (request.centre.v - middleV) * normalV;
    pole.u = middleU + along * normalU;
    pole.v = middleV + along * normalV;
  }
  helix.pole = {roundToDecimals(pole.u, request.coordinateDecimals),
                roundToDecimals(pole.v, request.coordinateDecimals), from.w};

  double sweep = request.sweepRadians;
  if (chord > kClosedChord) {
    const double startAngle = std::atan2(from.v - helix.pole.v, from.u - helix.pole.u);
    const double endAngle = std::atan2(target.v - helix.pole.v, target.u - helix.pole.u);
    double part = std::remainder(direction * (endAngle - startAngle), kTwoPi);
    if (part <= 0.0) {
      part += kTwoPi;
    }
    sweep = part + kTwoPi * std::round((request.sweepRadians - part) / kTwoPi);
  } else {
    sweep = kTwoPi * std::max(1.0, std::round(request.sweepRadians / kTwoPi));
  }
  helix.sweepDegrees = roundToDecimals(sweep * 180.0 / std::numbers::pi, request.angleDecimals);

  const double turned = direction * helix.sweepDegrees * std::numbers::pi / 180.0;
  const double offsetU = from.u - helix.pole.u;
  const double offsetV = from.v - helix.pole.v;
  helix.end = from;
  if (chord > kClosedChord) {
    helix.end.u = helix.pole.u + offsetU * std::cos(turned) - offsetV * std::sin(turned);
    helix.end.v = helix.pole.v + offsetU * std::sin(turned) + offsetV * std::cos(turned);
  }
  helix.end.w = from.w + roundToDecimals(target.w - from.w, request.coordinateDecimals);
  return helix;
}

}  // namespace post
