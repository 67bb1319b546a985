#pragma once
// How far a path read back from a program strays from the planned one: the
// largest distance of a point of either path from the other, both walked in
// order, and the first move whose feed or kind (rapid or feed) differs.

#include <cstddef>
#include <optional>
#include <vector>

#include "readback/tool_move.h"

namespace readback {

struct FeedMismatch {
  std::size_t readMove = 0;   // index into the read-back moves
  double readMmPerMin = 0.0;  // 0 for a rapid
  double plannedMmPerMin = 0.0;
};

struct PathComparison {
  double maxDeviationMm = 0.0;
  std::size_t worstReadMove = 0;  // the read-back move at (or nearest to) the largest deviation
  std::optional<FeedMismatch> feed;
};

// Both paths start where the tool first has a known position; neither may
// be empty.
PathComparison comparePaths(const std::vector<ToolMove>& readBack,
                            const std::vector<ToolMove>& planned);

}  // namespace readback
