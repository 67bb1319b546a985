#pragma once
// What the read-back of a posted program says to the machinist, translated:
// the deviation from the toolpath when it follows it, a warning naming the
// line when it does not or when the program cannot be read.

#include <string>

#include "readback/read_back.h"

// "Read back: follows the toolpath within 0.0004 mm", or a warning that
// starts with "Warning:".
std::string readBackSummary(const readback::ReadBackReport& report);

// True when the summary is a warning the machinist must not miss.
bool readBackWarns(const readback::ReadBackReport& report);
