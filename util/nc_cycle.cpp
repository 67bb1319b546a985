#include "util/nc_cycle.h"

#include <cmath>
#include <numbers>

#include "util/exception.h"

namespace util {

namespace {

constexpr double radiansOf(double degrees) {
  return degrees * std::numbers::pi / 180.0;
}

// Longest sweep emitted as one arc, and the largest piece of a split.
constexpr double kLongestSingleArc = radiansOf(355.0);
constexpr double kLongestPiece = radiansOf(270.0);
// Below this squared length the end direction is taken as undefined.
constexpr double kDegenerateSquaredLength = 1e-18;

}  // namespace

NCStream& NCCycle::stream() const {
  if (stream_ == nullptr) {
    throw NullPointerException();
  }
  return *stream_;
}

bool NCCycle::hasPosition() const {
  return position.x != kUnset || position.y != kUnset || position.z != kUnset;
}

Point3 NCCycle::pointAtHeight(double height, const Point3& point) {
  return {point.x, point.y, height};
}

bool NCCycle::rapidTo(const Point3& point, std::int32_t flags) {
  if (point == position && flags == 0) {
    return true;
  }
  if (!stream().rapid(point, flags)) {
    return false;
  }
  position = point;
  return true;
}

bool NCCycle::linearTo(const Point3& point, std::int32_t flags) {
  if (point == position && flags == 0) {
    return true;
  }
  if (!stream().linear(point, leadFeed, flags)) {
    return false;
  }
  position = point;
  return true;
}

bool NCCycle::arcCounterClockwiseTo(const Point3& centre, const Point3& end, const Point3& normal,
                                    std::int32_t flags, double feed) {
  if (!stream().arcCounterClockwise(centre, end, normal, feed, flags)) {
    return false;
  }
  position = end;
  return true;
}

bool NCCycle::arcClockwiseTo(const Point3& centre, const Point3& end, const Point3& normal,
                             std::int32_t flags, double feed) {
  if (!stream().arcClockwise(centre, end, normal, feed, flags)) {
    return false;
  }
  position = end;
  return true;
}

bool NCCycle::arcTo(const Point3& centre, const Point3& end, const Point3& normal,
                    std::int32_t flags, double sweep, double feed) {
  const Point3 start = position;
  const Point3 advance = dot(end - start, normal) * normal;
  const Point3 startCentre = centre + dot(start - centre, normal) * normal;
  const double startRadius = length(start - startCentre);

  const Point3 endOffset = (end - advance) - startCentre;
  const double endRadius = length(endOffset);
  const Point3 endDirection = dot(endOffset, endOffset) < kDegenerateSquaredLength
                                  ? Point3{0.0, 0.0, 1.0}
                                  : (1.0 / endRadius) * endOffset;

  const bool counterClockwise = sweep >= 0.0;
  const Point3 sideDirection = (counterClockwise ? 1.0 : -1.0) * cross(normal, endDirection);
  const double span = std::fabs(sweep);

  if (span <= kLongestSingleArc) {
    return counterClockwise
               ? arcCounterClockwiseTo(startCentre, end, normal, flags | NCFlagCycleArc, feed)
               : arcClockwiseTo(startCentre, end, normal, flags | NCFlagCycleArc, feed);
  }

  const int pieces = 1 + static_cast<int>(std::floor(span / kLongestPiece));
  for (int i = 1; i <= pieces; ++i) {
    const double fraction = static_cast<double>(i) / pieces;
    const double radius = (1.0 - fraction) * startRadius + fraction * endRadius;
    const double angle = -(1.0 - fraction) * span;
    const Point3 pieceCentre = startCentre + fraction * advance;
    const Point3 pieceEnd = pieceCentre + (radius * std::cos(angle)) * endDirection +
                            (radius * std::sin(angle)) * sideDirection;

    std::int32_t pieceFlags = flags | NCFlagCycleArc;
    if (i < pieces) {
      pieceFlags = (pieceFlags & ~NCFlagPhaseEnd) | NCFlagContinued;
    }
    if (i > 1) {
      pieceFlags &= ~NCFlagPhaseStart;
    }
    const bool accepted =
        counterClockwise
            ? stream().arcCounterClockwise(pieceCentre, pieceEnd, normal, feed, pieceFlags)
            : stream().arcClockwise(pieceCentre, pieceEnd, normal, feed, pieceFlags);
    if (!accepted) {
      return false;
    }
    position = pieceEnd;
  }
  position = end;
  return true;
}

bool NCCycle::rapidViaHeight(double height, const Point3& target) {
  const Point3 atHeight = pointAtHeight(height, target);
  if (!hasPosition()) {
    return stream().rapid(atHeight, 0);
  }
  const double z = position.z;
  if (z > height) {
    return stream().rapid(pointAtHeight(z, target), 0) && stream().rapid(atHeight, 0);
  }
  if (z < height) {
    return stream().rapid(pointAtHeight(height, position), 0) && stream().rapid(atHeight, 0);
  }
  return stream().rapid(atHeight, 0);
}

}  // namespace util
