#pragma once
// The family of program a control reads, as its configuration declares it on a line of
// its own, so that the Format Output page can show what such a program looks like before
// anything is generated:
//   programDialect = "fanuc"       -- ISO words, G43 H for the length, G41 D for the radius
//   programDialect = "okuma"       -- ISO words, the length as G56 H
//   programDialect = "fagor"       -- ISO words, T with D before M06, G43 and G41 without numbers
//   programDialect = "sinumerik"   -- Siemens language: %_N_..._MPF, D on a block of its own
//   programDialect = "heidenhain"  -- conversational: TOOL CALL, L ... RL / RR / R0, CP
//   programDialect = "linuxcnc"    -- rs274ngc: G43 and G41 without numbers, helices with P
//   programDialect = "grbl"        -- no tool change, no length words, no compensation
// A configuration without a declaration writes FANUC's words, as the engine's defaults do.

#include <string_view>

namespace postconfig {

enum class ProgramDialect { Fanuc, Okuma, Fagor, Sinumerik, Heidenhain, LinuxCnc, Grbl };

// Throws DeclarationError for a value that is none of those above.
ProgramDialect readProgramDialect(std::string_view configurationText);

}  // namespace postconfig
