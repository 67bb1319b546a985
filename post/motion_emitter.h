#pragma once

#include <optional>

#include "post/configuration.h"
#include "post/motion.h"
#include "post/plane_coordinates.h"

namespace post {

// Hands the moves of a section to the configuration in the output unit, rounded to
// the control's resolution, each arc cut into the blocks the control can take. It
// follows the position the control will hold after each block, so that arc centres
// and full turns are exact in the numbers actually printed.
class MotionEmitter {
 public:
  MotionEmitter(Configuration& configuration, bool metric);

  void emit(const Motion& motion);
  // After a tool change the control's position is whatever the change left.
  void forgetPosition() { position_.reset(); }
  // The loaded tool's radius, which the control offsets under compensation.
  void setToolRadius(double millimetres) { toolRadiusMm_ = millimetres; }

 private:
  Point3 toOutput(const Point3& millimetres) const;
  double roundFeed(double millimetresPerMinute) const;
  void emitStraight(const Motion& motion);
  void emitArc(const Motion& motion);
  int blockCount(double sweep) const;
  // How much farther from the arc's centre the tool centre runs than the
  // programmed contour (negative: nearer).
  double toolCentreRadiusShift(const Motion& motion) const;
  // Replaces the centre, sweep and end of a helix block the control turns by angle;
  // returns where the control will stand after it.
  Point3 aimByAngle(ArcBlock& block, const Motion& motion, const PlanePoint& from,
                    const PlanePoint& to, double pieceSweep) const;

  Configuration& configuration_;
  double scale_;
  Compensation compensation_ = Compensation::Off;
  std::optional<Point3> position_;  // output unit, as printed
  double toolRadiusMm_ = 0.0;
};

}  // namespace post
