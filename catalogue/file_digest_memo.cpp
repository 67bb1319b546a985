#include "catalogue/file_digest_memo.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <string_view>

#include "app/atomic_file.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMagic = "VHDIGM01";
constexpr char kFileName[] = "file-digests";

// An entry as stored: its fields in a fixed order, native byte order (the
// memo never leaves the machine that wrote it).
using StoredEntry = std::array<std::uint64_t, 8>;

std::int64_t nanoseconds(const timespec& time) {
  return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

template <class T>
void append(std::string& bytes, const T& value) {
  bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

bool FileState::sameFile(const FileState& other) const {
  return device == other.device && inode == other.inode && size == other.size &&
         modified_ns == other.modified_ns && changed_ns == other.changed_ns;
}

std::optional<FileState> fileStateOf(const fs::path& file) {
  timespec now{};
  struct stat status {};
  // The clock is read first: a file written after it was read gets a later
  // change time than the one looked up.
  if (::clock_gettime(CLOCK_REALTIME, &now) != 0 || ::stat(file.c_str(), &status) != 0 ||
      !S_ISREG(status.st_mode)) {
    return std::nullopt;
  }
  return FileState{static_cast<std::uint64_t>(status.st_dev),
                   static_cast<std::uint64_t>(status.st_ino),
                   static_cast<std::uint64_t>(status.st_size),
                   nanoseconds(status.st_mtim),
                   nanoseconds(status.st_ctim),
                   nanoseconds(now)};
}

FileDigestMemo::FileDigestMemo(fs::path folder) : folder_(std::move(folder)) {
  if (!folder_.empty()) {
    entries_ = read(folder_ / kFileName);
  }
}

std::vector<FileDigestMemo::Entry> FileDigestMemo::read(const fs::path& file) {
  constexpr std::size_t kHeaderBytes = kMagic.size() + sizeof(std::uint64_t);
  constexpr std::size_t kTrailerBytes = sizeof(std::uint64_t);
  constexpr std::uintmax_t kMostBytes =
      kHeaderBytes + kMostEntries * sizeof(StoredEntry) + kTrailerBytes;
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  if (error || size < kHeaderBytes + kTrailerBytes || size > kMostBytes) {
    return {};
  }
  std::string bytes(static_cast<std::size_t>(size), '\0');
  std::ifstream in(file, std::ios::binary);
  if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())) ||
      !bytes.starts_with(kMagic)) {
    return {};
  }
  const std::string_view body(bytes.data(), bytes.size() - kTrailerBytes);
  std::uint64_t count = 0;
  std::uint64_t checksum = 0;
  std::memcpy(&count, body.data() + kMagic.size(), sizeof count);
  std::memcpy(&checksum, body.data() + body.size(), sizeof checksum);
  if (count > kMostEntries || body.size() != kHeaderBytes + count * sizeof(StoredEntry) ||
      checksum != contentHash(body)) {
    return {};
  }
  std::vector<Entry> entries(static_cast<std::size_t>(count));
  const char* at = body.data() + kHeaderBytes;
  for (Entry& entry : entries) {
    StoredEntry stored{};
    std::memcpy(stored.data(), at, sizeof stored);
    at += sizeof stored;
    entry.state.device = stored[0];
    entry.state.inode = stored[1];
    entry.state.size = stored[2];
    entry.state.modified_ns = static_cast<std::int64_t>(stored[3]);
    entry.state.changed_ns = static_cast<std::int64_t>(stored[4]);
    entry.unscrambled = stored[5] != 0;
    entry.digest = {stored[6], stored[7]};
  }
  return entries;
}

std::optional<ContentDigest> FileDigestMemo::recall(const FileState& state,
                                                    bool unscrambled) const {
  const std::lock_guard lock(mutex_);
  for (const Entry& entry : entries_) {
    if (entry.unscrambled == unscrambled && entry.state.sameFile(state)) {
      return entry.digest;
    }
  }
  return std::nullopt;
}

void FileDigestMemo::remember(const FileState& state, bool unscrambled,
                              const ContentDigest& digest) {
  // A modification time set into the future only keeps the file from being
  // remembered until then.
  const std::int64_t lastChange = std::max(state.modified_ns, state.changed_ns);
  if (folder_.empty() || state.looked_at_ns - lastChange < kSettledNs) {
    return;
  }
  const std::lock_guard lock(mutex_);
  std::erase_if(entries_, [&](const Entry& entry) {
    return entry.unscrambled == unscrambled && entry.state.device == state.device &&
           entry.state.inode == state.inode;
  });
  if (entries_.size() >= kMostEntries) {
    entries_.erase(entries_.begin());
  }
  entries_.push_back({state, unscrambled, digest});
  changed_ = true;
}

void FileDigestMemo::save() const {
  const std::lock_guard lock(mutex_);
  if (!changed_) {
    return;
  }
  std::string bytes(kMagic);
  append(bytes, static_cast<std::uint64_t>(entries_.size()));
  for (const Entry& entry : entries_) {
    const StoredEntry stored{entry.state.device,
                             entry.state.inode,
                             entry.state.size,
                             static_cast<std::uint64_t>(entry.state.modified_ns),
                             static_cast<std::uint64_t>(entry.state.changed_ns),
                             entry.unscrambled ? 1u : 0u,
                             entry.digest.size,
                             entry.digest.hash};
    append(bytes, stored);
  }
  append(bytes, contentHash(bytes));
  std::error_code error;
  fs::create_directories(folder_, error);
  if (auto replacement = PendingFileReplacement::write(folder_ / kFileName, bytes)) {
    replacement->rename();
  }
}
