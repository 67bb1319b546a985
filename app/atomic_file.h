#pragma once
// Replacing a file so that readers see either the old or the new content,
// never a mix and never an empty file, even when the program dies midway:
// the new content goes to a temporary file beside the target, reaches the
// disk, and only then takes the target's name.

#include <filesystem>
#include <optional>
#include <string_view>

class PendingFileReplacement {
 public:
  // Writes the content to a new temporary file in the target's folder and
  // flushes it to the disk; nothing when that fails.
  static std::optional<PendingFileReplacement> prepare(const std::filesystem::path& target,
                                                       std::string_view content);
  // Writes the content to a new temporary file in the target's folder and
  // starts it on its way to the disk without waiting (see flush); nothing
  // when the write fails. Files written one after the other this way reach
  // the disk together instead of each waiting for the one before.
  static std::optional<PendingFileReplacement> write(const std::filesystem::path& target,
                                                     std::string_view content);

  PendingFileReplacement(PendingFileReplacement&& other) noexcept;
  PendingFileReplacement& operator=(PendingFileReplacement&&) = delete;
  PendingFileReplacement(const PendingFileReplacement&) = delete;
  PendingFileReplacement& operator=(const PendingFileReplacement&) = delete;
  // Removes the temporary file when the replacement was not committed.
  ~PendingFileReplacement();

  // Waits until the written content is on the disk; false when it cannot get
  // there. A prepared replacement has been flushed already.
  bool flush();
  // Gives the flushed temporary file the target's name and waits until the
  // name is on the disk too. False when the rename failed; the target then
  // keeps its old content.
  bool commit();
  // The same without waiting for the name: the caller syncs the target's
  // folder afterwards (syncFolder), once for all the names given in it.
  bool rename();

 private:
  PendingFileReplacement(std::filesystem::path target, std::filesystem::path temporary, int fd);

  std::filesystem::path target_;
  std::filesystem::path temporary_;
  int fd_;  // the temporary file while it is not flushed, else -1
  bool pending_ = true;
};

// Waits until the names given in the folder are on the disk, or a crash may
// bring back the old ones.
void syncFolder(const std::filesystem::path& folder);

bool replaceFileAtomically(const std::filesystem::path& target, std::string_view content);
