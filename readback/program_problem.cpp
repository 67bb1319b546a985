/*
 * Words a problem in English by handing worded() a filler that it also uses for the line prefix.
 */
#include "readback/program_problem.h"

#include "util/format_message.h"

namespace readback {

std::string ProgramProblem::english() const {
  return worded([](std::string_view englishPattern, const std::vector<std::string>& itsValues) {
    return util::formatMessage(englishPattern, itsValues);
  });
}

}  // namespace readback
