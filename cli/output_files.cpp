#include "cli/output_files.h"

#include <set>

#include "cli/cli_failure.h"

void OutputFiles::add(const std::filesystem::path& target, std::string_view content) {
  auto pending = PendingFileReplacement::write(target, content);
  if (!pending) {
    throw CliFailure(kExitFileError, "cannot write '" + target.string() + "'");
  }
  pending_.push_back(std::move(*pending));
  targets_.push_back(target);
}

void OutputFiles::commit() {
  // Every file reaches the disk before the first takes its name; their
  // write-backs already run side by side, so this waits about once.
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    if (!pending_[i].flush()) {
      throw CliFailure(kExitFileError, "cannot write '" + targets_[i].string() + "'");
    }
  }
  // One wait per folder for all the names given in it, also for the names
  // given before a rename failed.
  std::set<std::filesystem::path> folders;
  const auto syncFolders = [&folders] {
    for (const std::filesystem::path& folder : folders) {
      syncFolder(folder);
    }
  };
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    if (!pending_[i].rename()) {
      syncFolders();
      throw CliFailure(kExitFileError, "cannot write '" + targets_[i].string() + "'");
    }
    folders.insert(targets_[i].parent_path());
  }
  syncFolders();
}
