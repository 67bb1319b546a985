#pragma once
// The steps that finish the tool table once both threadmill files are read.

#include "catalogue/tool_record.h"

// Sorts records 1 onwards by thread type text, then size, pitch and lengths, so
// that the lists built from the table come out in ascending order. Numbers
// closer than 0.00001 count as equal; equal records keep their file order.
void sortThreadmills(ToolTable& table);

// Pipe threadmills of one gauge diameter share their finish diameter: each
// takes it from the first threadmill of its own thread type that has one, else
// from the last of any type.
void shareGaugeFinishDiameters(ToolTable& table);

// The distinct pitches of the metric threadmills in table order.
CustomPitchList collectCustomPitches(const ToolTable& table);
