#pragma once

#include <string>

#include "post/number_format.h"

struct lua_State;

namespace post {

// What a configuration declares about its control in its `control` table; the engine
// shapes the motion to fit before the configuration sees it.
struct ControlSettings {
  NumberFormat coordinateMm{3, false, false};
  NumberFormat coordinateInch{4, false, false};
  NumberFormat feedMm{0, false, false};
  NumberFormat feedInch{1, false, false};

  bool blockNumbers = false;
  std::string blockLetter = "N";
  long blockStart = 10;
  long blockStep = 10;
  long blockMax = 99999;

  std::string lineEnding = "\n";
  int maxLineLength = 0;  // 0: no limit

  double maxArcSweepDegrees = 360.0;  // per block, without a turns word
  bool fullCircles = true;            // may one block end where it started
  bool absoluteArcCentre = false;     // I/J/K as the centre itself, not from the start
  int maxExtraTurns = 0;              // above 0: a helix block may add that many full turns
  bool compositeArcFeed = false;      // F along the helix, not in the plane
  // A helix block gives its angle and advance from where the tool stands, not its end
  // point (HEIDENHAIN CP); its angle is written with angleDecimals.
  bool helixByAngle = false;
  int angleDecimals = 4;
  bool radiusCompensation = true;
};

// Reads the global table `control` of a configuration. Unknown or ill-typed settings
// are errors, so a misspelt name does not silently fall back to a default.
ControlSettings readControlSettings(lua_State* state);

}  // namespace post
