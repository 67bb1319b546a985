#pragma once
// Reading a recorded toolpath the way a machinist checks it: which arcs are
// the helix, where each pass enters and leaves, and where the tool goes.

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "recording_sink.h"

// Points along a move: arcs turn about their centre with radius and height
// changing evenly, lines are straight.
inline std::vector<Point3> samplePoints(const PathMove& move, int count = 24) {
  std::vector<Point3> points;
  if (!move.start) {
    points.push_back(move.end);
    return points;
  }
  const Point3 s = *move.start;
  const Point3 e = move.end;
  double sweep = 0.0;
  double r0 = 0.0;
  double r1 = 0.0;
  double a0 = 0.0;
  if (move.kind == MoveKind::Arc) {
    sweep = turnedAngle(move.centre, s, e, move.turn);
    r0 = planarDistance(s, move.centre);
    r1 = planarDistance(e, move.centre);
    a0 = std::atan2(s.y - move.centre.y, s.x - move.centre.x);
  }
  for (int k = 0; k <= count; ++k) {
    const double f = static_cast<double>(k) / count;
    const double z = s.z + (e.z - s.z) * f;
    if (move.kind == MoveKind::Arc) {
      const double a = a0 + move.turn * sweep * f;
      const double r = r0 + (r1 - r0) * f;
      points.push_back({move.centre.x + r * std::cos(a), move.centre.y + r * std::sin(a), z});
    } else {
      points.push_back({s.x + (e.x - s.x) * f, s.y + (e.y - s.y) * f, z});
    }
  }
  return points;
}

// One radial pass as recorded: the helix arcs and the lead arcs around them.
struct PassMotion {
  std::vector<PathMove> helix;
  std::optional<PathMove> leadIn;
  std::optional<PathMove> leadOut;
  std::optional<PathMove> entry;  // the straight move onto the lead-in arc
  std::optional<PathMove> exit;   // the straight move off the lead-out arc
};

// The passes of a recorded toolpath: every run of arcs about (nearly, for a cone) the axis
// in the cutting direction, with the moves around it; arcs about the axis the other way
// are travel around the part.
inline std::vector<PassMotion> splitPasses(const std::vector<PathMove>& moves, const Point3& axis,
                                           double cuttingTurn) {
  std::vector<PassMotion> passes;
  for (const HelixRun& run : helixRuns(moves, axis, 0.1, 0.0)) {
    if (run.counterClockwise != (cuttingTurn > 0)) {
      continue;
    }
    PassMotion pass;
    pass.helix.assign(moves.begin() + static_cast<long>(run.first),
                      moves.begin() + static_cast<long>(run.last) + 1);
    if (run.first >= 1 && moves[run.first - 1].kind == MoveKind::Arc) {
      pass.leadIn = moves[run.first - 1];
      if (run.first >= 2) {
        pass.entry = moves[run.first - 2];
      }
    }
    const std::size_t after = run.last + 1;
    if (after < moves.size() && moves[after].kind == MoveKind::Arc) {
      pass.leadOut = moves[after];
      if (after + 1 < moves.size()) {
        pass.exit = moves[after + 1];
      }
    }
    passes.push_back(pass);
  }
  return passes;
}
