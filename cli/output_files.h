#pragma once
// The files one generate run writes: all are prepared beside their targets
// first, and only when each could be written do they take their names, so a
// failure leaves every existing file as it was.

#include <filesystem>
#include <string_view>
#include <vector>

#include "app/atomic_file.h"

class OutputFiles {
 public:
  // Writes the content beside the target. Throws CliFailure (kExitFileError)
  // when that is not possible.
  void add(const std::filesystem::path& target, std::string_view content);
  // Waits until every prepared file is on the disk, then gives each its name.
  // Throws CliFailure (kExitFileError) when one cannot reach the disk, before
  // any is renamed, or at the first that cannot take its name.
  void commit();

 private:
  std::vector<PendingFileReplacement> pending_;
  std::vector<std::filesystem::path> targets_;
};
