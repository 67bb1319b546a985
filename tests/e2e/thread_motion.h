#pragma once
// Measures the tool-centre motion that rs274 reports for a thread program: where the
// tool goes, and the helices it turns about the thread axis.

#include <cstddef>
#include <vector>

#include "rs274_harness.h"

// Where move `index` starts: the end of the one before, the origin for the first.
Point3 startOf(const std::vector<CanonicalMove>& moves, std::size_t index);

// Angle an arc turns from start to its end, rs274's way (whole turns included), always
// positive.
double arcSweep(const Point3& start, const CanonicalMove& arc);

// Unit direction of travel in the plane of an arc at a point on it.
Point3 arcDirection(const CanonicalMove& arc, const Point3& at);

// Rise per length of path of an arc (its planar length, as for a helix).
double arcSlope(const Point3& start, const CanonicalMove& arc);

// Distance from a point to the vertical axis through (x, y).
double radiusAbout(const Point3& point, double x, double y);

struct PathSample {
  Point3 at;
  CanonicalMove::Kind kind = CanonicalMove::Kind::Feed;
  std::size_t move = 0;  // index of the move that reaches it
};

// Points along every move, no further apart than `step` along straight moves and
// `angleStep` radians along arcs, each with the kind of move that reaches it.
std::vector<PathSample> samplePath(const std::vector<CanonicalMove>& moves, double step,
                                   double angleStep);

// A run of consecutive arcs in one direction, centred on the thread axis, that turns
// at least once: the helix of one pass (or a cone cut as arcs).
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
  double pitch() const { return rise / turns; }
};

std::vector<HelixRun> helixRuns(const std::vector<CanonicalMove>& moves, double axisX, double axisY,
                                double centreTolerance);
