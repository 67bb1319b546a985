#pragma once
// What every test of a thread's path measures the same way, for the toolpath's own
// records, the programs LinuxCNC interprets and the post processor's output alike: where
// a move goes, the helices it turns about the thread axis, and points along the path.

#include <cstddef>
#include <vector>

#include "path_move.h"

double planarDistance(const Point3& a, const Point3& b);

// Angle from `from` to `to` seen from `centre`, turning `turn` (+1 counter-clockwise), in
// (0, 2 pi]: an arc back to its start is a whole turn.
double turnedAngle(const Point3& centre, const Point3& from, const Point3& to, double turn);

// Unit direction of travel in the plane of an arc at a point on it.
Point3 arcDirection(const PathMove& arc, const Point3& at);
// Unit direction of travel in the plane where a move starts and where it ends; the zero
// vector for a move along the tool axis.
Point3 startDirection(const PathMove& move);
Point3 endDirection(const PathMove& move);

// Rise per length of path of an arc (its length in the plane, as for a helix).
double arcSlope(const PathMove& arc);

struct PathSample {
  Point3 at;
  MoveKind kind = MoveKind::Linear;
  std::size_t move = 0;  // index of the move that reaches it
};

// Points along every move that has a start, no further apart than `step` along straight
// moves and `angleStep` radians along arcs.
std::vector<PathSample> samplePath(const std::vector<PathMove>& moves, double step,
                                   double angleStep);

// A run of consecutive arcs in one direction, centred within `centreTolerance` of the
// thread axis, that turns at least `minimumTurns`: the helix of one pass (or a cone cut as
// arcs).
struct HelixRun {
  std::size_t first = 0;  // indices of its first and last arc
  std::size_t last = 0;
  bool counterClockwise = false;
  double turns = 0.0;
  double rise = 0.0;  // height at its end less height at its start
  Point3 start;
  Point3 end;
  double lowest = 0.0;
  double highest = 0.0;
  double pitch() const { return rise / turns; }  // advance per turn, + upward
};

std::vector<HelixRun> helixRuns(const std::vector<PathMove>& moves, const Point3& axis,
                                double centreTolerance, double minimumTurns = 1.0);
