#pragma once
// The passes of a job with radius compensation in the control. The tool
// centre follows the same path as without; the control is given its contour,
// and compensation is switched on and off above the part along straight moves
// that run into the lead-in and out of the lead-out along their tangents. In a
// hole compensation stays on from pass to pass; around a part it is switched
// off and on again.

#include <optional>
#include <vector>

#include "toolpath/contour_offset.h"
#include "toolpath/pass_context.h"
#include "toolpath/tangent_link.h"
#include "toolpath/toolpath_result.h"

class CompensatedPasses {
 public:
  explicit CompensatedPasses(const JobContext& job);

  ToolpathFailure runPass(PassContext& ctx);

 private:
  struct Pose {
    Point3 point;      // of the tool centre, before the profile offset
    Point3 direction;  // of travel, a unit vector in the plane
  };

  ToolpathFailure checkContour(const PassGeometry& pass) const;
  Pose leadInPose(const PassGeometry& pass) const;
  std::vector<CentreMove> cuttingMoves(const PassGeometry& pass, int passIndex) const;
  double linkRadius(const Pose& from, const Pose& to) const;
  ToolpathFailure enterFromAbove(const Pose& entry, double height);
  ToolpathFailure linkInside(const Pose& entry, const std::vector<LinkPiece>& link);
  ToolpathFailure emitContour(const Point3& start, const std::vector<CentreMove>& moves);
  ToolpathFailure descendInside(const Point3& target);
  ToolpathFailure leaveToAbove(double height);
  Point3 contour(const Point3& point, const Point3& direction) const {
    return offset_.contourPoint(point, direction);
  }
  // Where the switching on begins and the switching off ends: the control's
  // tool centre there is the programmed point, so the tool centre's path
  // starts and ends where the program's does.
  Point3 uncompensatedEnd(const Pose& at, double along) const {
    return machine_.contourPoint(at.point, at.direction) +
           at.direction * (along * (p_.toolRadius + kStartUpBeyondRadiusMm));
  }
  Point3 lowered(const Point3& point) const { return job_.lowered(point); }

  // Compensation is switched on along a straight move this much longer than
  // the tool radius: LinuxCNC refuses a shorter one, and at this length the
  // start-up angle of controls that check it stays under 45 degrees.
  static constexpr double kStartUpBeyondRadiusMm = 1.0;

  const JobContext& job_;
  const ToolpathParameters& p_;
  const JobGeometry& g_;
  const int passes_;
  GuardedCycle& cycle_;
  // The path given to the control: the contour, or with toolCentreMoves the
  // tool centre's own path.
  const ContourOffset offset_;
  // The contour the control is given, whatever the path written.
  const ContourOffset machine_;
  // Where the last lead-out left the tool while compensation is still on.
  std::optional<Pose> openExit_;
};
