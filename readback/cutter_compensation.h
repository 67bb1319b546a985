#pragma once
// The tool centre's path of programmed moves, as a control with cutter radius
// compensation (G41/G42, RL/RR) moves it: switched on along the first line
// with plane motion, which ends a tool radius off its end at right angles;
// every compensated line and arc offset by the radius to the programmed side;
// an outside corner rounded by an arc about the corner, an inside corner cut
// where the offset elements cross; moves without plane motion keep the
// offset; switched off along the next move, which ends on its programmed
// point. Looking ahead past any number of moves without plane motion, as
// LinuxCNC does.

#include <vector>

#include "readback/programmed_move.h"

namespace readback {

std::vector<ToolMove> toolCentrePath(const std::vector<ProgrammedMove>& moves, double toolRadiusMm);

}  // namespace readback
