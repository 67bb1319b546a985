#pragma once

#include "post/plane_coordinates.h"

namespace post {

// A helix block as controls such as HEIDENHAIN (CP IPA IZ) take it: a pole, an angle and
// an advance, turned from wherever the tool stands. No end point is programmed, so a
// rounding error of one block would carry into the next and add up over a long helix.
// Each block therefore aims at the programmed end point from the position the control
// really holds: the pole lies on the perpendicular bisector of that position and the
// target, next to the arc's own centre, so that turning about the rounded pole by the
// rounded angle lands on the target up to the rounding of one block.
struct AngleHelix {
  PlanePoint pole;      // rounded to the coordinate decimals
  double sweepDegrees;  // positive, whole turns included, rounded to the angle decimals
  PlanePoint end;       // where the control ends the block
};

struct AngleHelixRequest {
  PlanePoint from;      // the position the control holds
  PlanePoint target;    // the programmed end, rounded
  PlanePoint centre;    // the arc's centre, output unit
  double sweepRadians;  // the arc's sweep, whole turns included
  bool counterClockwise;
  int coordinateDecimals;
  int angleDecimals;
};

AngleHelix aimAngleHelix(const AngleHelixRequest& request);

}  // namespace post
