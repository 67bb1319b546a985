#pragma once
// How deep the hole of an internal thread must be drilled so that the
// threadmill never touches its bottom, measured from the toolpath itself.

#include "toolpath/toolpath_parameters.h"

// How far the threadmill reaches below the point its passes are programmed
// for. The lowest tooth's flank runs half a pitch below the line its profile
// is guided on; an indexable body's passes are already programmed lower by its
// profile offset, which takes up that much of the tip.
double toolTipBelowProgrammedPoint(const ToolpathParameters& parameters);

// The depth below the part's top that the hole needs, in millimetres: down to
// the deepest programmed Z of the toolpath, plus the tool's tip below it.
double minimumHoleDepth(const ToolpathParameters& parameters, double deepestZ);

// The length below the top of a stud that must stand free of any shoulder or
// clamp for an external thread, in millimetres: the threadmill reaches as deep
// beside a stud as it does in a hole.
double minimumFreeStudLength(const ToolpathParameters& parameters, double deepestZ);
