#pragma once
// The family of program the chosen control reads, so that the Format Output page can show
// a sample of it: the words for the tool's length and radius, the program's head and the
// way a helix is written differ between these families.

enum class ProgramDialect {
  Fanuc,       // ISO words: G43 H, G41 D (also HAAS, Brother, Mazak, Mitsubishi)
  Okuma,       // ISO words with the length as G56 H
  Fagor,       // ISO words: T with D before M06, G43 and G41 without numbers
  Sinumerik,   // Siemens language
  Heidenhain,  // conversational: L ... RL / RR / R0
  LinuxCnc,    // rs274ngc: G43 and G41 without numbers
  Grbl,        // no tool change, no length words, no compensation
};
