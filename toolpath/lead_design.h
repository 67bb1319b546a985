#pragma once
// The tangential lead arcs of every pass and the feeds along them and along
// the helix. Needs the diameters, flags and tool values of the parameters.

#include "toolpath/toolpath_inputs.h"
#include "toolpath/toolpath_parameters.h"

// Fills the lead radii, sweeps and feeds and the helix feeds of every pass.
void designLeads(ToolpathParameters& params, const ToolpathInputs& inputs);

// How far the widest row of a taper threadmill stands out beyond the
// diameter it is offset by, on the radius; 0 for any other threadmill.
double taperRowAllowance(const ToolpathParameters& params);

// Radius of an internal lead arc: half the tool-centre radius on the lead
// diameter, so the arc starts near the axis and meets the helix tangentially.
double internalLeadRadius(double leadDiameter, double toolDiameter);
