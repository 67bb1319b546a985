#pragma once
// The family of program the control of a configuration reads, by its declaration, for the
// Format Output page's sample.

#include <filesystem>

#include "app/program_dialect.h"

// FANUC's, as for a control that declares nothing, when the configuration cannot be read
// or its declaration not understood: generation reports those itself.
ProgramDialect controlProgramDialect(const std::filesystem::path& configuration);
