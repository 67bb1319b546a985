#pragma once
// Which source folder may include which: the layers of the program, checked on
// every #include of the tree.

#include <filesystem>
#include <string>
#include <vector>

struct IncludeViolation {
  std::string file;  // relative to the source root
  int line = 0;
  std::string include;
  std::string why;
};

// Every include under `sourceRoot` that breaks a rule: a project include
// ("folder/file.h") into a folder its layer may not use, or a Qt header
// outside the window, its tests and the build-time tools that draw with Qt.
std::vector<IncludeViolation> includeViolations(const std::filesystem::path& sourceRoot);
