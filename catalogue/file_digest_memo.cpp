#include "catalogue/file_digest_memo.h"

#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <string>
#include <string_view>

#include "app/atomic_file.h"
#include "catalogue/binary_fields.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMagic = "VHDIGM02";
constexpr char kFileName[] = "file-digests";
constexpr std::size_t kChecksumBytes = sizeof(std::uint64_t);
// The count, then per entry seven numbers and a flag, then the checksum.
constexpr std::uintmax_t kMostFileBytes =
    kMagic.size() + 8 + FileDigestMemo::kMostEntries * (7 * 8 + 1) + kChecksumBytes;

std::int64_t nanoseconds(const timespec& time) {
  return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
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
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  if (error || size < kMagic.size() + kChecksumBytes || size > kMostFileBytes) {
    return {};
  }
  std::string bytes(static_cast<std::size_t>(size), '\0');
  std::ifstream in(file, std::ios::binary);
  if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())) ||
      !bytes.starts_with(kMagic)) {
    return {};
  }
  const std::string_view content(bytes);
  const std::string_view payload =
      content.substr(kMagic.size(), content.size() - kMagic.size() - kChecksumBytes);
  BinaryReader trailer(content.substr(content.size() - kChecksumBytes));
  std::uint64_t checksum = 0;
  trailer(checksum);
  if (checksum != contentHash(payload)) {
    return {};
  }
  BinaryReader read(payload);
  std::vector<Entry> entries(read.count(kMostEntries));
  for (Entry& entry : entries) {
    std::uint64_t modified = 0;
    std::uint64_t changed = 0;
    read(entry.state.device);
    read(entry.state.inode);
    read(entry.state.size);
    read(modified);
    read(changed);
    read(entry.unscrambled);
    read(entry.digest.size);
    read(entry.digest.hash);
    entry.state.modified_ns = static_cast<std::int64_t>(modified);
    entry.state.changed_ns = static_cast<std::int64_t>(changed);
  }
  return read.readWhole() ? entries : std::vector<Entry>{};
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
  BinaryWriter payload;
  payload.count(entries_.size());
  for (const Entry& entry : entries_) {
    payload(entry.state.device);
    payload(entry.state.inode);
    payload(entry.state.size);
    payload(static_cast<std::uint64_t>(entry.state.modified_ns));
    payload(static_cast<std::uint64_t>(entry.state.changed_ns));
    payload(entry.unscrambled);
    payload(entry.digest.size);
    payload(entry.digest.hash);
  }
  BinaryWriter checksum;
  checksum(contentHash(payload.bytes()));
  const std::string bytes = std::string(kMagic) + payload.bytes() + checksum.bytes();
  std::error_code error;
  fs::create_directories(folder_, error);
  if (auto replacement = PendingFileReplacement::write(folder_ / kFileName, bytes)) {
    replacement->rename();
  }
}
