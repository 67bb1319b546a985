#pragma once

#include <filesystem>
#include <string>

// NCI programs shaped like the thread-milling toolpath's: safe approach above the thread
// axis, optional radius compensation switched on along a straight move, a tangential
// lead-in arc, a helix of several turns split by the NC cycle, a lead-out arc, a straight
// exit with compensation off and a retract. All in millimetres, as the toolpath writes.
struct ThreadJob {
  bool internal = true;
  bool climb = true;
  bool rightHand = true;
  bool compensation = false;
  int passes = 1;
  double diameter = 20.0;  // thread major diameter
  double pitch = 1.5;
  double depth = 10.0;  // thread length below the top (Z0)
  double toolDiameter = 8.0;
  double centreX = 0.0;
  double centreY = 0.0;
  int toolNumber = 3;
  int lengthOffset = 3;
  int diameterOffset = 3;
  // Growth of the helix radius per turn, mm: a pipe thread's cone (NPT: pitch / 32).
  double taperPerTurn = 0.0;

  std::string name() const;
};

// Feeds of the jobs in the plane, mm/min: along the helix and along the lead arcs.
inline constexpr double kThreadHelixFeed = 180.0;
inline constexpr double kThreadLeadFeed = 120.0;

// Writes the job's program with the NC data library's writer.
void writeThreadNci(const ThreadJob& job, const std::filesystem::path& file);

// The helix geometry the job asks for, for checking what a control makes of it.
struct ThreadHelix {
  double pitch;  // advance per turn, signed: + upward
  bool counterClockwise;
  double toolCentreRadius;  // radius of the tool centre on the final pass
  double top;
  double bottom;
};
ThreadHelix expectedHelix(const ThreadJob& job);
