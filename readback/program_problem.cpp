#include "readback/program_problem.h"

#include "util/format_message.h"

namespace readback {

std::string ProgramProblem::english() const {
  const std::string reason = util::formatMessage(pattern, values);
  if (line == 0) {
    return reason;
  }
  return util::formatMessage(problem::kAtLine, {line, reason});
}

}  // namespace readback
