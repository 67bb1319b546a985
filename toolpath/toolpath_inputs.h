#pragma once
// What the parameter derivation reads, already taken out of the wizard, the
// catalogue, the thread computation and the cutting data, so that the
// derivation itself is a plain function of values.

#include <string>

#include "catalogue/tool_record.h"

struct WizardToolpathValues {
  int internalExternal = 0;    // list position: 0 internal, 1 external
  int rightLeftHand = 0;       // 0 right hand
  int upcutDowncut = 1;        // 0 conventional, 1 climb
  int passType = 0;            // 0 continuous, 1 stairs
  int passes = 0;              // list position: number of passes - 1
  double drillHoleSize = 0.0;  // millimetres: drill hole, or stock for an external thread
  double passPercent1 = 0.0;
  double passPercent2 = 0.0;
  double passPercent3 = 0.0;
  double feedRate = 0.0;      // the number of the feed rate text (m/min or ft/min)
  double spindleSpeed = 0.0;  // rpm
  int inchMetric = 0;         // 0 metric output, 1 inch
  double positionX = 0.0;     // in the output unit
  double positionY = 0.0;
  double positionZ = 0.0;
  double toolNumber = 0.0;
  double lengthOffset = 0.0;
  double diameterOffset = 0.0;
  int radiusCompensationSelect = 0;  // 1 = compensation in the control
  std::string postFile;
  std::string postName;
  std::string programName;
};

// The thread as computed from the first wizard page; pipe-thread values are
// those of the catalogue record that defines the thread.
struct ThreadValues {
  bool internal = true;
  double nominalDiameter = 0.0;     // millimetres
  double length = 0.0;              // thread length or depth, millimetres
  double compensationRadius = 0.0;  // RPRG
  double gaugeDiameter = 0.0;
  double gaugeFinishDiameter = 0.0;
  double extLength = 0.0;
  double gaugeLength = 0.0;
};

struct CuttingValues {
  double cuttingSpeed = 0.0;  // m/min
  double feedPerTooth = 0.0;  // mm
};

struct ToolpathInputs {
  WizardToolpathValues wizard;
  ToolRecord tool;  // the selected threadmill
  ThreadValues thread;
  CuttingValues cutting;
};
