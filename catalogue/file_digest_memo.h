#pragma once
// Digests of catalogue files remembered between starts by the state the file
// system keeps of each file, so that a start whose files are unchanged reads
// none of them: hashing a large catalogue and unscrambling its copy take
// longer than reading its parse back from the cache.
//
// The state is the device and inode, the size and the modification and
// change times. Writing to a file gives it a new change time, which no
// program can set back; replacing it gives it another inode. A file written
// again within one tick of the file system's clock could keep its times, so a
// file is remembered only once it has been left alone for a few seconds
// before it was looked at: any later write then gets a later change time.

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <vector>

#include "catalogue/content_hash.h"

struct FileState {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint64_t size = 0;
  std::int64_t modified_ns = 0;
  std::int64_t changed_ns = 0;
  // When the state was looked up (the system clock), not part of the state:
  // it tells whether the file had been left alone long enough.
  std::int64_t looked_at_ns = 0;

  bool sameFile(const FileState& other) const;
};

// The state of the regular file the path names, following links; nothing
// when there is none or it cannot be looked up.
std::optional<FileState> fileStateOf(const std::filesystem::path& file);

class FileDigestMemo {
 public:
  // A memo that remembers nothing and is never saved.
  FileDigestMemo() = default;
  // The memo kept in the folder; an empty one when there is none there or it
  // does not read back whole, and one that is never saved for no folder.
  explicit FileDigestMemo(std::filesystem::path folder);

  // The digest of the file's bytes (unscrambled first when asked) remembered
  // for a file in this state.
  std::optional<ContentDigest> recall(const FileState& state, bool unscrambled) const;
  // Remembers the digest when the file had been left alone long enough
  // before its state was looked up; otherwise the next start hashes it again.
  void remember(const FileState& state, bool unscrambled, const ContentDigest& digest);
  // Writes the memo back into its folder when something new was remembered.
  // Failures are passed over: the next start hashes the files again.
  void save() const;

  // Files left alone for less than this before their state was looked up are
  // not remembered.
  static constexpr std::int64_t kSettledNs = 3'000'000'000;
  // The most files remembered; the ones remembered first are forgotten first.
  static constexpr std::size_t kMostEntries = 32;

 private:
  struct Entry {
    FileState state;
    bool unscrambled = false;
    ContentDigest digest;
  };

  static std::vector<Entry> read(const std::filesystem::path& file);

  std::filesystem::path folder_;
  mutable std::mutex mutex_;  // loading checks the scrambled copies on a thread of its own
  std::vector<Entry> entries_;
  bool changed_ = false;
};
