#pragma once
// Plane geometry about a vertical thread axis: directions and distances in
// XY, heights carried along untouched.

#include <cmath>
#include <numbers>

#include "util/point3.h"

inline double radians(double degrees) {
  return degrees * std::numbers::pi / 180.0;
}

inline Point3 planarUnit(const Point3& v) {
  const double len = std::hypot(v.x, v.y);
  return len > 0.0 ? Point3{v.x / len, v.y / len, 0.0} : Point3{};
}

// `v` turned a quarter turn counter-clockwise about Z: the left of a direction.
inline Point3 leftOf(const Point3& v) {
  return {-v.y, v.x, 0.0};
}

// Turned counter-clockwise about Z by `angle` radians.
inline Point3 rotated(const Point3& v, double angle) {
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

inline Point3 atHeight(const Point3& p, double z) {
  return {p.x, p.y, z};
}

// Direction of travel at `onCircle` on the circle about `centre`, turning
// `turn` (+1 counter-clockwise seen from above); `fallbackRadial` stands in
// when the point is the centre.
inline Point3 travelTangent(const Point3& centre, const Point3& onCircle,
                            const Point3& fallbackRadial, double turn) {
  Point3 radial = planarUnit(onCircle - centre);
  if (radial.x == 0.0 && radial.y == 0.0) {
    radial = fallbackRadial;
  }
  return leftOf(radial) * turn;
}

// Angle turned from `from` to `to` about `centre` in the sense `turn` (+1
// counter-clockwise seen from above), in [0, 2 pi).
inline double turnedRadians(const Point3& centre, const Point3& from, const Point3& to,
                            double turn) {
  const double a = std::atan2(from.y - centre.y, from.x - centre.x);
  const double b = std::atan2(to.y - centre.y, to.x - centre.x);
  const double fullTurn = 2.0 * std::numbers::pi;
  double sweep = std::fmod(turn * (b - a), fullTurn);
  if (sweep < 0.0) {
    sweep += fullTurn;
  }
  return sweep;
}

inline double planarDistance(const Point3& a, const Point3& b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}
