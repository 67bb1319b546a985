#pragma once
// The pieces of radius compensation on single elements: a line or arc moved
// to one side by the tool radius, where two offset elements cross, and an
// element cut short or lengthened to a point.

#include <optional>

#include "readback/programmed_move.h"

namespace readback {

double planarDistance(const Point3& a, const Point3& b);

// Left of a direction in the plane, a quarter turn counter-clockwise.
Point3 leftNormal(const Point3& direction);

// +1 for the left, -1 for the right.
double sideSign(CompensationSide side);

// The programmed element moved `radius` to `side` of its travel.
ToolMove offsetElement(const ToolMove& programmed, CompensationSide side, double radius);

// Where the two elements' lines or circles cross in the plane, the crossing
// nearest `near`.
std::optional<Point3> crossing(const ToolMove& a, const ToolMove& b, const Point3& near);

// The element with its end (or start) moved to `at` in the plane; an arc
// keeps its centre and turns that much less or more, its height following.
ToolMove withEnd(ToolMove m, const Point3& at);
ToolMove withStart(ToolMove m, const Point3& at);

}  // namespace readback
