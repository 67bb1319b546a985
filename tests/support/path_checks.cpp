#include "path_checks.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

Point3 along(const Point3& from, const Point3& to, double t) {
  return from + (to - from) * t;
}

Point3 unitInPlane(double x, double y) {
  const double length = std::hypot(x, y);
  return length > 0.0 ? Point3{x / length, y / length, 0.0} : Point3{};
}

}  // namespace

double planarDistance(const Point3& a, const Point3& b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

double turnedAngle(const Point3& centre, const Point3& from, const Point3& to, double turn) {
  const double a = std::atan2(from.y - centre.y, from.x - centre.x);
  const double b = std::atan2(to.y - centre.y, to.x - centre.x);
  double angle = std::fmod((turn > 0 ? b - a : a - b) + 2.0 * kTwoPi, kTwoPi);
  if (angle <= 1e-12) {
    angle += kTwoPi;
  }
  return angle;
}

Point3 arcDirection(const PathMove& arc, const Point3& at) {
  const Point3 radial = unitInPlane(at.x - arc.centre.x, at.y - arc.centre.y);
  return Point3{-radial.y, radial.x, 0.0} * arc.turn;
}

Point3 startDirection(const PathMove& move) {
  const Point3 start = move.start.value_or(move.end);
  if (move.kind == MoveKind::Arc) {
    return arcDirection(move, start);
  }
  return unitInPlane(move.end.x - start.x, move.end.y - start.y);
}

Point3 endDirection(const PathMove& move) {
  return move.kind == MoveKind::Arc ? arcDirection(move, move.end) : startDirection(move);
}

double arcSlope(const PathMove& arc) {
  const Point3 start = arc.start.value_or(arc.end);
  return (arc.end.z - start.z) / (planarDistance(start, arc.centre) * arc.sweep);
}

std::vector<PathSample> samplePath(const std::vector<PathMove>& moves, double step,
                                   double angleStep) {
  std::vector<PathSample> samples;
  for (std::size_t i = 0; i < moves.size(); ++i) {
    const PathMove& move = moves[i];
    if (!move.start) {
      samples.push_back({move.end, move.kind, i});
      continue;
    }
    const Point3 start = *move.start;
    if (move.kind != MoveKind::Arc) {
      const int count = std::max(1, static_cast<int>(std::ceil(length(move.end - start) / step)));
      for (int k = 1; k <= count; ++k) {
        samples.push_back({along(start, move.end, static_cast<double>(k) / count), move.kind, i});
      }
      continue;
    }
    const int count = std::max(1, static_cast<int>(std::ceil(move.sweep / angleStep)));
    const double a0 = std::atan2(start.y - move.centre.y, start.x - move.centre.x);
    const double r0 = planarDistance(start, move.centre);
    const double r1 = planarDistance(move.end, move.centre);
    for (int k = 1; k <= count; ++k) {
      const double t = static_cast<double>(k) / count;
      const double a = a0 + move.turn * move.sweep * t;
      const double r = r0 + (r1 - r0) * t;
      samples.push_back({{move.centre.x + r * std::cos(a), move.centre.y + r * std::sin(a),
                          start.z + (move.end.z - start.z) * t},
                         move.kind,
                         i});
    }
  }
  return samples;
}

std::vector<HelixRun> helixRuns(const std::vector<PathMove>& moves, const Point3& axis,
                                double centreTolerance, double minimumTurns) {
  std::vector<HelixRun> runs;
  std::optional<HelixRun> current;
  const auto close = [&] {
    if (current && current->turns >= minimumTurns - 1e-9) {
      runs.push_back(*current);
    }
    current.reset();
  };
  for (std::size_t i = 0; i < moves.size(); ++i) {
    const PathMove& arc = moves[i];
    const bool onAxis = arc.kind == MoveKind::Arc && arc.start &&
                        planarDistance(arc.centre, axis) <= centreTolerance;
    if (!onAxis) {
      close();
      continue;
    }
    if (current && (arc.turn > 0) != current->counterClockwise) {
      close();
    }
    if (!current) {
      current = HelixRun{};
      current->first = i;
      current->counterClockwise = arc.turn > 0;
      current->start = *arc.start;
      current->lowest = current->highest = arc.start->z;
    }
    current->last = i;
    current->turns += arc.sweep / kTwoPi;
    current->end = arc.end;
    current->rise = arc.end.z - current->start.z;
    current->lowest = std::min(current->lowest, arc.end.z);
    current->highest = std::max(current->highest, arc.end.z);
  }
  close();
  return runs;
}
