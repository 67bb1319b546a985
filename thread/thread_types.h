#pragma once
// The thread types the user chooses from, by the code that links a type to the
// threadmill catalogue, and the groups of types that other rules ask about.

#include <span>
#include <string_view>

#include "catalogue/catalogue_type_code.h"

struct ThreadTypeEntry {
  int code;                         // position in the thread type list
  std::string_view list_text;       // English key of the list entry
  std::string_view catalogue_text;  // column 3 of a threadmill line
};

std::span<const ThreadTypeEntry> threadTypes();

// The code of a catalogue text, compared exactly; "M" and any unknown text give 0.
int threadTypeCode(std::string_view catalogueText);

// The code of a thread type list position; a position outside the list is 0.
int threadTypeOfChoice(int position);

// M, M Custom and U: only they have tolerance classes and fit percentages.
bool isTolerancedType(int code);
// Every type but the metric ones: Unified and pipe threads are specified in
// threads per inch, and their pitch lists hold those counts.
bool measuresPitchInThreadsPerInch(int code);
// Rc, PT, NPT, NPTF and R: with a gauge diameter their threadmills cut a 1:16 taper.
bool isTaperType(int code);
// Rc, PT, NPT and NPTF: choosing a pitch fills in the threadmill's default length.
bool hasDefaultPipeLength(int code);

// Change of a taper thread's diameter per unit of length (1:16 on the diameter).
inline constexpr double kTaperDiameterPerLength = 0.0625;
