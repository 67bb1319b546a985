#pragma once
// The tool centre's planned moves as the picture of the toolpath draws them.

#include <optional>
#include <vector>

#include "output/toolpath_picture.h"
#include "readback/tool_move.h"

std::vector<PictureMove> pictureMoves(const std::vector<readback::ToolMove>& planned);

// The deepest Z the moves reach; none without a move. Every arc of a thread's
// toolpath turns about the vertical, so a helix is deepest at one of its ends.
std::optional<double> deepestZ(const std::vector<PictureMove>& moves);
