#pragma once
// The numbers of the command-line program's --json summary that a generated program is
// checked against. Lengths in millimetres whatever the output unit.

#include <string>
#include <vector>

struct JobSummary {
  double toolDiameter = 0.0;  // dc of the threadmill
  double compDiameter = 0.0;  // the diameter the toolpath offsets by
  double pitch = 0.0;
  double toothRows = 0.0;
  std::string body;
  std::string insert;
  double depth = 0.0;
  bool internal = false;
  bool rightHand = false;
  bool climb = false;
  bool stairs = false;
  double taperAngleDeg = 0.0;
  double startDiameter = 0.0;
  double finishDiameter = 0.0;
  std::vector<double> passDiameters;
  double top = 0.0;
  double x = 0.0;
  double y = 0.0;
  bool metricOutput = true;
  bool compensation = false;
  // The posted program read back against the toolpath.
  double verifiedMaxDeviationMm = 0.0;
  double verifiedLimitMm = 0.0;
  bool readBackFollows = false;
  std::string readBack;  // what the NC Code page says of it
};

// Throws std::runtime_error naming the first key that is missing.
JobSummary readJobSummary(const std::string& json);
