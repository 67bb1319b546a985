#pragma once
// Reads a HEIDENHAIN conversational program into the moves it programs: L
// lines (absolute and incremental, R0/RL/RR, FMAX for the block alone), the
// pole CC, circles C about it and polar helices CP with IPA and IZ; units
// from BEGIN PGM, inch feeds in tenths of an inch per minute. What it does not
// know it refuses, naming the line.

#include <string_view>

#include "readback/programmed_move.h"

namespace readback {

ProgramMoves readHeidenhainProgram(std::string_view program);

// True for a program in HEIDENHAIN conversational form.
bool isHeidenhainProgram(std::string_view program);

}  // namespace readback
