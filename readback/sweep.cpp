#include "readback/sweep.h"

#include <cmath>
#include <numbers>

namespace readback {

double sweepBetween(const Point3& centre, const Point3& start, const Point3& end, double turn,
                    int extraTurns) {
  constexpr double kTwoPi = 2.0 * std::numbers::pi;
  // Coordinates as written: an end within a ten-thousandth of a micrometre
  // of the start is the start.
  constexpr double kSamePointMm = 1e-7;
  double sweep = kTwoPi;
  if (std::hypot(end.x - start.x, end.y - start.y) > kSamePointMm) {
    const double from = std::atan2(start.y - centre.y, start.x - centre.x);
    const double to = std::atan2(end.y - centre.y, end.x - centre.x);
    sweep = std::fmod((to - from) * turn, kTwoPi);
    if (sweep <= 0.0) {
      sweep += kTwoPi;
    }
  }
  return turn * (sweep + kTwoPi * extraTurns);
}

}  // namespace readback
