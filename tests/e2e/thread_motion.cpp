#include "thread_motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

Point3 along(const Point3& from, const Point3& to, double t) {
  return from + (to - from) * t;
}

}  // namespace

Point3 startOf(const std::vector<CanonicalMove>& moves, std::size_t index) {
  return index == 0 ? Point3{} : moves[index - 1].end;
}

double arcSweep(const Point3& start, const CanonicalMove& arc) {
  const double a0 = std::atan2(start.y - arc.centre.y, start.x - arc.centre.x);
  const double a1 = std::atan2(arc.end.y - arc.centre.y, arc.end.x - arc.centre.x);
  double part = arc.rotation > 0 ? a1 - a0 : a0 - a1;
  part = std::fmod(part + 2.0 * kTwoPi, kTwoPi);
  if (part < 1e-9) {
    part = kTwoPi;
  }
  return part + (std::abs(arc.rotation) - 1) * kTwoPi;
}

Point3 arcDirection(const CanonicalMove& arc, const Point3& at) {
  const double dx = at.x - arc.centre.x;
  const double dy = at.y - arc.centre.y;
  const double r = std::hypot(dx, dy);
  const double sense = arc.rotation > 0 ? 1.0 : -1.0;
  return {-dy / r * sense, dx / r * sense, 0.0};
}

double arcSlope(const Point3& start, const CanonicalMove& arc) {
  const double r = std::hypot(start.x - arc.centre.x, start.y - arc.centre.y);
  return (arc.end.z - start.z) / (r * arcSweep(start, arc));
}

double radiusAbout(const Point3& point, double x, double y) {
  return std::hypot(point.x - x, point.y - y);
}

std::vector<PathSample> samplePath(const std::vector<CanonicalMove>& moves, double step,
                                   double angleStep) {
  std::vector<PathSample> samples;
  for (std::size_t i = 0; i < moves.size(); ++i) {
    const CanonicalMove& move = moves[i];
    const Point3 start = startOf(moves, i);
    if (move.kind != CanonicalMove::Kind::Arc) {
      const int count = std::max(1, static_cast<int>(std::ceil(length(move.end - start) / step)));
      for (int k = 1; k <= count; ++k) {
        samples.push_back({along(start, move.end, static_cast<double>(k) / count), move.kind, i});
      }
      continue;
    }
    const double sweep = arcSweep(start, move);
    const int count = std::max(1, static_cast<int>(std::ceil(sweep / angleStep)));
    const double a0 = std::atan2(start.y - move.centre.y, start.x - move.centre.x);
    const double r0 = std::hypot(start.x - move.centre.x, start.y - move.centre.y);
    const double r1 = std::hypot(move.end.x - move.centre.x, move.end.y - move.centre.y);
    const double sense = move.rotation > 0 ? 1.0 : -1.0;
    for (int k = 1; k <= count; ++k) {
      const double t = static_cast<double>(k) / count;
      const double a = a0 + sense * sweep * t;
      const double r = r0 + (r1 - r0) * t;
      samples.push_back({{move.centre.x + r * std::cos(a), move.centre.y + r * std::sin(a),
                          start.z + (move.end.z - start.z) * t},
                         move.kind,
                         i});
    }
  }
  return samples;
}

std::vector<HelixRun> helixRuns(const std::vector<CanonicalMove>& moves, double axisX, double axisY,
                                double centreTolerance) {
  std::vector<HelixRun> runs;
  std::optional<HelixRun> current;
  const auto close = [&] {
    if (current && current->turns >= 1.0 - 1e-9) {
      runs.push_back(*current);
    }
    current.reset();
  };
  for (std::size_t i = 0; i < moves.size(); ++i) {
    const CanonicalMove& arc = moves[i];
    const bool onAxis = arc.kind == CanonicalMove::Kind::Arc &&
                        std::hypot(arc.centre.x - axisX, arc.centre.y - axisY) <= centreTolerance;
    if (!onAxis) {
      close();
      continue;
    }
    const Point3 start = startOf(moves, i);
    if (current && (arc.rotation > 0) != current->counterClockwise) {
      close();
    }
    if (!current) {
      current = HelixRun{};
      current->first = i;
      current->counterClockwise = arc.rotation > 0;
      current->start = start;
      current->lowest = current->highest = start.z;
    }
    current->last = i;
    current->turns += arcSweep(start, arc) / kTwoPi;
    current->end = arc.end;
    current->rise = arc.end.z - current->start.z;
    current->lowest = std::min(current->lowest, arc.end.z);
    current->highest = std::max(current->highest, arc.end.z);
  }
  close();
  return runs;
}
