#pragma once
// Reads a program in the ISO family (FANUC, HAAS, LinuxCNC, Mazak, Okuma,
// Mitsubishi, Fagor, Brother, Grbl; SINUMERIK with TURN=, G700/G710 and its
// feed keywords) into the moves it programs, as the control interprets each
// block: modal motion, units, absolute and incremental coordinates and arc
// centres, full circles, extra helix turns. What it does not know it refuses,
// naming the line, rather than guess.

#include <string_view>

#include "readback/programmed_move.h"

namespace readback {

ProgramMoves readIsoProgram(std::string_view program);

}  // namespace readback
