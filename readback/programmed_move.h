#pragma once
// A move as the program states it, before the control offsets the tool: the
// contour point under radius compensation, the tool centre without.

#include <stdexcept>
#include <string>
#include <vector>

#include "readback/tool_move.h"

namespace readback {

enum class CompensationSide { None, Left, Right };

struct ProgrammedMove {
  ToolMove path;  // feed: the programmed F in mm/min
  CompensationSide compensation = CompensationSide::None;
  // The control keeps the programmed feed on the contour and lets the tool
  // centre run faster or slower on compensated arcs (SINUMERIK CFC).
  bool feedAtContour = false;
};

// The moves of a whole program, and whether it was written in inches.
struct ProgramMoves {
  std::vector<ProgrammedMove> moves;
  bool inch = false;
};

// A program the reader cannot follow as the control would; names the line.
class ProgramError : public std::runtime_error {
 public:
  ProgramError(int line, const std::string& message);
  int line() const { return line_; }

 private:
  int line_;
};

}  // namespace readback
