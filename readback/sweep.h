#pragma once
// The angle an arc turns from its start to its end about its centre.

#include "util/point3.h"

namespace readback {

// Signed (counter-clockwise positive) angle from `start` to `end` about
// `centre` in the sense `turn` (+1 counter-clockwise), above 0 and at most a
// whole turn: an end on the start is a full circle, as controls read it.
// `extraTurns` whole turns are added.
double sweepBetween(const Point3& centre, const Point3& start, const Point3& end, double turn,
                    int extraTurns);

}  // namespace readback
