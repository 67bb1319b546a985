#pragma once
// With radius compensation the control is given the contour and offsets it by
// the tool radius itself. This turns a tool-centre path into that contour:
// each point moves by the tool radius away from the side the control puts the
// tool on, so the control's offset brings the tool centre back onto the path.
//
// Arcs keep their centres; their radii change by the tool radius. Where two
// tool-centre arcs meet at a slight kink (the quarter-turn arcs of a conical
// helix), their contours do not meet at one point; the joint is then where the
// two contour circles cross, which moves the tool centre's joint by far less
// than a control's circle tolerance.

#include <vector>

#include "toolpath/toolpath_result.h"
#include "util/point3.h"

struct CentreMove {
  enum class Kind { Line, Arc, Helix };
  Kind kind = Kind::Line;
  Point3 centre;              // of an arc or helix, as the cycle takes it
  Point3 end;                 // of the tool centre
  double turn = 1.0;          // +1 counter-clockwise seen from above, -1 clockwise
  double sweepRadians = 0.0;  // of a helix
  double feed = 0.0;          // mm/min; lines run at the lead feed
  ToolpathFailure refused = ToolpathFailure::MoveRefused;
};

enum class CompensationSide { Left, Right };

class ContourOffset {
 public:
  ContourOffset(double toolRadiusMm, CompensationSide side);

  // The contour point for a tool centre at `point` travelling `direction`.
  Point3 contourPoint(const Point3& point, const Point3& direction) const;

  // Contour end points of a tool-centre path that starts at `start` and runs
  // through `moves` without turning back.
  std::vector<Point3> contourEnds(const Point3& start, const std::vector<CentreMove>& moves) const;

 private:
  Point3 towardTool(const Point3& direction) const;
  Point3 joint(const CentreMove& before, const CentreMove& after, const Point3& at,
               const Point3& directionBefore, const Point3& directionAfter) const;

  double radius_;
  double side_;
};

// Direction of travel at the start and at the end of a move begun at `start`.
Point3 startDirection(const CentreMove& move, const Point3& start);
Point3 endDirection(const CentreMove& move, const Point3& start);
