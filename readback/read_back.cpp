/*
 * Turns program text into the tool centre's path and measures it against the planned one. The text
 * is parsed by the reader for its dialect, offset by the tool radius, optionally given planar arc
 * feeds, and checked for finite numbers before anything is compared. readBack() turns a
 * ProgramError from these steps into a report with read left false; other exceptions pass through.
 */
#include "readback/read_back.h"

#include <cmath>

#include "readback/cutter_compensation.h"
#include "readback/heidenhain_program_reader.h"
#include "readback/iso_program_reader.h"
#include "readback/move_geometry.h"
#include "readback/path_comparison.h"

namespace readback {
namespace {

// The feed in the plane of a helix whose F the control takes along it.
void toPlanarFeeds(std::vector<ToolMove>& path) {
  for (ToolMove& move : path) {
    if (move.kind == ToolMove::Kind::Arc) {
      const double along = pathLength(move);
      // A helix 30 mm long in the plane and 50 mm along its path turns F500 into 300 mm/min. An
      // arc of no length keeps its feed, as 0 / 0 would give NaN.
      if (along > 0.0) {
        move.feedMmPerMin *= planarLength(move) / along;
      }
    }
  }
}

// Arcs through their own centre, offsets of spirals that shrink to nothing:
// a path the control could not follow either, refused rather than measured.
void requireFinite(const std::vector<ToolMove>& path) {
  for (const ToolMove& move : path) {
    if (!isFinite(move.start) || !isFinite(move.end) || !isFinite(move.centre) ||
        !std::isfinite(move.sweepRadians) || !std::isfinite(move.feedMmPerMin) ||
        !std::isfinite(pathLength(move))) {
      throw ProgramError(move.line, problem::kPathCannotBeFollowed);
    }
  }
}

}  // namespace

ToolCentrePath readToolCentrePath(std::string_view program, const ReadBackControl& control) {
  const ProgramMoves programmed =
      isHeidenhainProgram(program) ? readHeidenhainProgram(program) : readIsoProgram(program);
  ToolCentrePath path{toolCentrePath(programmed.moves, control.toolRadiusMm), programmed.inch};
  if (control.compositeArcFeed) {
    toPlanarFeeds(path.moves);
  }
  // Comes last so that it also covers the feeds rescaled above.
  requireFinite(path.moves);
  return path;
}

ReadBackReport readBack(std::string_view program, const ReadBackControl& control,
                        const std::vector<ToolMove>& planned) {
  ReadBackReport report;
  std::vector<ToolMove> path;
  try {
    ToolCentrePath read = readToolCentrePath(program, control);
    path = std::move(read.moves);
    // The limit follows the program's own unit: 0.0003 inch is 0.00762 mm, against 0.005 mm for a
    // metric program.
    report.limitMm = read.inch ? kInchDeviationLimitMm : kDeviationLimitMm;
  } catch (const ProgramError& error) {
    report.problem = error.problem();
    report.deviationLine = error.line();
    return report;
  }
  if (path.empty() || planned.empty()) {
    report.problem = {0, problem::kNoMove};
    return report;
  }
  const PathComparison comparison = comparePaths(path, planned);
  report.read = true;
  report.maxDeviationMm = comparison.maxDeviationMm;
  report.deviationLine = path[comparison.worstReadMove].line;
  // Without a mismatch feedLine stays 0, which withinLimit() requires.
  if (comparison.feed) {
    report.feedLine = path[comparison.feed->readMove].line;
    report.feedReadMmPerMin = comparison.feed->readMmPerMin;
    report.feedPlannedMmPerMin = comparison.feed->plannedMmPerMin;
  }
  return report;
}

}  // namespace readback
