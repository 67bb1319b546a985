/*
 * Builds the exception from a line, a pattern and its values: the values become text first, then
 * the finished problem supplies the what() message and is kept for callers.
 */
#include "readback/programmed_move.h"

#include <utility>

namespace readback {
namespace {

ProgramProblem problemOf(int line, std::string_view pattern,
                         std::initializer_list<util::MessageArgument> values) {
  ProgramProblem problem{line, pattern};
  for (const util::MessageArgument& value : values) {
    problem.values.push_back(value.text());
  }
  return problem;
}

}  // namespace

ProgramError::ProgramError(int line, std::string_view pattern,
                           std::initializer_list<util::MessageArgument> values)
    : ProgramError(problemOf(line, pattern, values)) {}

// The base is initialised before the member, so english() reads the problem before it is moved
// from.
ProgramError::ProgramError(ProgramProblem problem)
    : std::runtime_error(problem.english()), problem_(std::move(problem)) {}

}  // namespace readback
