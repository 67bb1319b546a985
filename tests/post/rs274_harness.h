#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "path_move.h"

// Runs a G-code program through LinuxCNC's standalone interpreter `rs274` and reads back
// the tool-centre motion it reports, converted to millimetres whatever the program's
// units, as the path moves the thread checks read (the first starts at the origin, where
// the interpreter starts).
struct Rs274Tool {
  int number = 1;
  double diameterMm = 0.0;
};

struct Rs274Run {
  int exitCode = -1;
  std::string errors;  // what the interpreter said on failure
  std::vector<PathMove> moves;
  bool accepted() const { return exitCode == 0 && errors.empty(); }
};

// workFolder receives the tool table and the interpreter's output, and serves as the
// interpreter's home.
Rs274Run runRs274(const std::filesystem::path& program, const std::vector<Rs274Tool>& tools,
                  const std::filesystem::path& workFolder);
