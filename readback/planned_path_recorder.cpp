/*
 * Joins each incoming end point to the one before it, building a list of moves in millimetres and
 * mm/min. The motion callbacks all go through add(), which scales by the unit of the latest
 * section, so defineSection() must come before the moves it governs. The position carries over
 * from one section to the next.
 */
#include "readback/planned_path_recorder.h"

#include "readback/sweep.h"
#include "util/units.h"

namespace readback {

bool PlannedPathRecorder::defineSection(const NCSection& section) {
  millimetresPerUnit_ = section.unit == kUnitInch ? kMillimetresPerInch : 1.0;
  return true;
}

bool PlannedPathRecorder::add(ToolMove::Kind kind, const Point3& end, const Point3& centre,
                              double turn, double feed) {
  const Point3 to = end * millimetresPerUnit_;
  // The first move comes from wherever the tool was; it only places it.
  if (hasPosition_) {
    ToolMove move;
    move.kind = kind;
    move.start = position_;
    move.end = to;
    move.feedMmPerMin = feed * millimetresPerUnit_;
    if (kind == ToolMove::Kind::Arc) {
      move.centre = centre * millimetresPerUnit_;
      // Takes the scaled points, because sweepBetween() compares start and end in millimetres to
      // recognise a full circle.
      move.sweepRadians = sweepBetween(move.centre, move.start, move.end, turn, 0);
    }
    moves_.push_back(move);
  }
  position_ = to;
  hasPosition_ = true;
  return true;
}

bool PlannedPathRecorder::rapid(const Point3& to, std::int32_t) {
  return add(ToolMove::Kind::Rapid, to, {}, 0.0, 0.0);
}

bool PlannedPathRecorder::linear(const Point3& to, double feed, std::int32_t) {
  return add(ToolMove::Kind::Linear, to, {}, 0.0, feed);
}

bool PlannedPathRecorder::arcClockwise(const Point3& centre, const Point3& end,
                                       const Point3& normal, double feed, std::int32_t) {
  // The sweep is signed as seen from +Z: clockwise gives -1 for a normal of +Z and +1 for a normal
  // of -Z.
  return add(ToolMove::Kind::Arc, end, centre, -normal.z, feed);
}

bool PlannedPathRecorder::arcCounterClockwise(const Point3& centre, const Point3& end,
                                              const Point3& normal, double feed, std::int32_t) {
  return add(ToolMove::Kind::Arc, end, centre, normal.z, feed);
}

}  // namespace readback
