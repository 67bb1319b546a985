#include "output/picture_moves.h"

#include <algorithm>

std::vector<PictureMove> pictureMoves(const std::vector<readback::ToolMove>& planned) {
  std::vector<PictureMove> moves;
  moves.reserve(planned.size());
  for (const readback::ToolMove& move : planned) {
    PictureMove drawn;
    drawn.start = move.start;
    drawn.end = move.end;
    switch (move.kind) {
      case readback::ToolMove::Kind::Rapid:
        drawn.kind = PictureMove::Kind::Rapid;
        break;
      case readback::ToolMove::Kind::Linear:
        drawn.kind = PictureMove::Kind::Feed;
        break;
      case readback::ToolMove::Kind::Arc:
        drawn.kind = PictureMove::Kind::Arc;
        drawn.centre = move.centre;
        drawn.turn = move.sweepRadians > 0.0 ? 1.0 : -1.0;
        break;
    }
    moves.push_back(drawn);
  }
  return moves;
}

std::optional<double> deepestZ(const std::vector<PictureMove>& moves) {
  std::optional<double> deepest;
  for (const PictureMove& move : moves) {
    const double lower = std::min(move.start.z, move.end.z);
    deepest = deepest ? std::min(*deepest, lower) : lower;
  }
  return deepest;
}
