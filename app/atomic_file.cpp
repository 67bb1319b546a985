#include "app/atomic_file.h"
#include "util/os_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace {

// The rename itself must reach the disk too, or a crash may bring back the old name.
void syncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

}  // namespace

std::optional<PendingFileReplacement> PendingFileReplacement::prepare(
    const std::filesystem::path& target, std::string_view content) {
  std::string pattern = target.string() + ".XXXXXX";
  const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) {
    return std::nullopt;
  }
  PendingFileReplacement replacement(target, pattern);
  const bool written = util::os_file::writeAll(fd, content) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    return std::nullopt;  // the destructor removes the temporary file
  }
  return replacement;
}

PendingFileReplacement::PendingFileReplacement(std::filesystem::path target,
                                               std::filesystem::path temporary)
    : target_(std::move(target)), temporary_(std::move(temporary)) {}

PendingFileReplacement::PendingFileReplacement(PendingFileReplacement&& other) noexcept
    : target_(std::move(other.target_)),
      temporary_(std::move(other.temporary_)),
      pending_(other.pending_) {
  other.pending_ = false;
}

PendingFileReplacement::~PendingFileReplacement() {
  if (pending_) {
    ::unlink(temporary_.c_str());
  }
}

bool PendingFileReplacement::commit() {
  if (!pending_) {
    return false;
  }
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
    return false;  // still pending: the destructor removes the temporary file
  }
  pending_ = false;
  syncFolder(target_.parent_path());
  return true;
}

bool replaceFileAtomically(const std::filesystem::path& target, std::string_view content) {
  std::optional<PendingFileReplacement> replacement =
      PendingFileReplacement::prepare(target, content);
  return replacement && replacement->commit();
}
