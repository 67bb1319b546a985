#include "readback/programmed_move.h"

namespace readback {

ProgramError::ProgramError(int line, const std::string& message)
    : std::runtime_error("line " + std::to_string(line) + ": " + message), line_(line) {}

}  // namespace readback
