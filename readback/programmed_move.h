#pragma once
// A move as the program states it, before the control offsets the tool: the
// contour point under radius compensation, the tool centre without.

#include <initializer_list>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "readback/program_problem.h"
#include "readback/tool_move.h"
#include "util/format_message.h"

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
// what() is the reason in English.
class ProgramError : public std::runtime_error {
 public:
  ProgramError(int line, std::string_view pattern,
               std::initializer_list<util::MessageArgument> values = {});
  int line() const { return problem_.line; }
  const ProgramProblem& problem() const { return problem_; }

 private:
  explicit ProgramError(ProgramProblem problem);

  ProgramProblem problem_;
};

}  // namespace readback
