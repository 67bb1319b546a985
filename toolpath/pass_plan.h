#pragma once
// Where each radial pass of the thread runs: the helix ends, the lead-in arc
// and the approach point, in millimetres before the profile offset lowers
// them.

#include "toolpath/toolpath_levels.h"
#include "toolpath/toolpath_parameters.h"
#include "toolpath/toolpath_result.h"
#include "util/point3.h"

// The values every pass of a job shares.
struct JobGeometry {
  double pitch = 0.0;
  double rowReach = 0.0;     // axial reach of the threadmill's extra rows
  double totalLength = 0.0;  // thread depth plus one pitch
  bool topDown = false;      // the helix works downward
  double turn = 1.0;         // +1 counter-clockwise seen from above, -1 clockwise
  Point3 axis;               // thread axis at height 0
  Point3 normal;             // turning counter-clockwise about it is the cutting direction
  int compensationFlag = 0;  // on every move while the control offsets the tool
  double tanTaper = 0.0;
};

JobGeometry jobGeometry(const ToolpathParameters& params);

struct PassGeometry {
  double centreRadius = 0.0;     // of the tool centre at the bottom of the helix
  double centreRadiusTop = 0.0;  // and at its top
  double leadIn = 0.0;           // lead radii of the tool centre; 0 for no lead arc
  double leadOut = 0.0;
  double helixSweepRadians = 0.0;
  Point3 start;  // helix start and end
  Point3 end;
  Point3 helixCentre;  // on the axis at the bottom of the helix
  // Unit vectors in the plane from the centre of the helix's first and last arc
  // to its start and end: the lead arcs are centred on these lines, so they
  // meet the helix, or the first and last arc of a cone, tangentially.
  Point3 startRadial;
  Point3 endRadial;
  Point3 leadInCentre;
  Point3 leadInStart;
  double leadInRise = 0.0;  // height of the lead-in start above the helix start
  Point3 approach;          // where the tool comes down before the lead-in
  // The lead-out arc, at the helix end's height: it curves toward the axis for
  // both thread kinds (inside a hole away from the wall; around a stud on a
  // circle wider than the helix). Its end is the helix end without a lead-out.
  Point3 leadOutCentre;
  Point3 leadOutEnd;
};

// Plans pass `passIndex` of `level`; refuses geometry the tool cannot cut.
ToolpathFailure planPass(const ToolpathParameters& params, const JobGeometry& job,
                         const ToolpathLevel& level, int passIndex, PassGeometry& pass);
