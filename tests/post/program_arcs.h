#pragma once

#include <string>
#include <vector>

#include "util/point3.h"

// The arc blocks of a posted program, read back the way the control runs them: from the
// position the control holds, in the word-address (G2/G3 with I/J from the start) or the
// HEIDENHAIN conversational form (CC with C, or CP turning by IPA about the pole). All in
// the program's unit.
struct ProgramArc {
  std::string block;
  Point3 start;
  Point3 end;
  Point3 centre;       // z of the start
  double sweep = 0.0;  // radians, positive, whole turns included
  double feed = 0.0;   // as the control takes F: program unit per minute
};

std::vector<ProgramArc> programArcs(const std::string& program, bool metric);

// Distance of the start and of the end from the centre in the plane.
double startRadius(const ProgramArc& arc);
double endRadius(const ProgramArc& arc);
