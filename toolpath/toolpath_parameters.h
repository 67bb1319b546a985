#pragma once
// Every number the thread-milling toolpath needs, derived once per generation
// and read by the toolpath, the "Thread Info" text and the generation driver.
// Lengths are millimetres whatever the output unit, angles degrees, feeds
// millimetres per minute, speeds revolutions per minute.

#include <array>
#include <string>

inline constexpr int kMaxPasses = 4;

using PassValues = std::array<double, kMaxPasses>;

struct ToolpathParameters {
  // Output and post processor
  bool metricOutput = true;
  double unitFactor = 1.0;  // multiplies the typed position values
  std::string postFile;
  std::string postName;
  std::string programName;
  std::string programComment;

  // Cutting direction
  bool external = false;
  bool rightHand = true;
  bool climb = true;
  bool upCut = true;
  bool stairs = false;
  bool radiusCompensation = false;
  // A compensated job's moves as the tool centre runs them, for measuring the
  // cycle time, instead of the contour the control is given.
  bool toolCentreMoves = false;

  // Tool and cutting values
  int toolNumber = 0;
  int diameterOffset = 0;
  int lengthOffset = 0;
  double feedRate = 0.0;
  double spindleSpeed = 0.0;
  double leadFeed = 500.0;  // every straight approach and departure move
  double toolPitch = 0.0;
  double toolDiameter = 0.0;
  double toolCompDiameter = 0.0;  // the diameter the toolpath offsets by
  double toolRadius = 0.0;
  double fluteLength = 0.0;
  double toolRows = 0.0;  // above 0 only for stair-wise milling with a multi-row threadmill
  double profileOffset = 0.0;
  double taperAngle = 0.0;  // half angle of a taper pipe thread
  bool taperTool = false;
  bool gaugeData = false;

  // Position and heights
  double positionX = 0.0;
  double positionY = 0.0;
  double top = 0.0;
  double retractHeight = 0.0;
  double clearanceHeight = 0.0;
  double depth = 0.0;
  double bottom = 0.0;

  // Diameters
  double rprg = 0.0;
  double commentRprg = 0.0;
  double startDiameter = 0.0;
  double finishDiameter = 0.0;
  double finishActualDiameter = 0.0;  // what the pass percentages are measured against

  // Radial passes
  int passCount = 1;
  PassValues passPercent{};
  PassValues passDiameter{};
  PassValues leadDiameter{};
  PassValues leadInRadius{};
  PassValues leadInSweep{};
  PassValues leadOutRadius{};
  PassValues leadOutSweep{};
  PassValues leadInFeed{};
  PassValues leadOutFeed{};
  PassValues helixFeed{};
  double leadDistance = 0.0;  // straight entry and exit of external threads
};
