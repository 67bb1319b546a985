#include "app/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "util/os_file.h"

void syncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

std::optional<PendingFileReplacement> PendingFileReplacement::prepare(
    const std::filesystem::path& target, std::string_view content) {
  std::optional<PendingFileReplacement> replacement = write(target, content);
  if (!replacement || !replacement->flush()) {
    return std::nullopt;  // the destructor removes the temporary file
  }
  return replacement;
}

std::optional<PendingFileReplacement> PendingFileReplacement::write(
    const std::filesystem::path& target, std::string_view content) {
  std::string pattern = target.string() + ".XXXXXX";
  const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) {
    return std::nullopt;
  }
  PendingFileReplacement replacement(target, pattern, fd);
  if (!util::os_file::writeAll(fd, content)) {
    return std::nullopt;  // the destructor closes and removes the temporary file
  }
  // Only a start: the write-back runs while the caller writes its next file,
  // and flush waits for it.
  ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
  return replacement;
}

PendingFileReplacement::PendingFileReplacement(std::filesystem::path target,
                                               std::filesystem::path temporary, int fd)
    : target_(std::move(target)), temporary_(std::move(temporary)), fd_(fd) {}

PendingFileReplacement::PendingFileReplacement(PendingFileReplacement&& other) noexcept
    : target_(std::move(other.target_)),
      temporary_(std::move(other.temporary_)),
      fd_(other.fd_),
      pending_(other.pending_) {
  other.fd_ = -1;
  other.pending_ = false;
}

PendingFileReplacement::~PendingFileReplacement() {
  if (fd_ >= 0) {
    ::close(fd_);
  }
  if (pending_) {
    ::unlink(temporary_.c_str());
  }
}

bool PendingFileReplacement::flush() {
  if (fd_ < 0) {
    return pending_;
  }
  const bool synced = ::fsync(fd_) == 0;
  const bool closed = ::close(fd_) == 0;
  fd_ = -1;
  if (!synced || !closed) {
    // Never renamed: content that may not be on the disk must not replace a
    // file that is.
    ::unlink(temporary_.c_str());
    pending_ = false;
    return false;
  }
  return true;
}

bool PendingFileReplacement::rename() {
  if (!pending_ || !flush()) {
    return false;
  }
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
    return false;  // still pending: the destructor removes the temporary file
  }
  pending_ = false;
  return true;
}

bool PendingFileReplacement::commit() {
  if (!rename()) {
    return false;
  }
  syncFolder(target_.parent_path());
  return true;
}

bool replaceFileAtomically(const std::filesystem::path& target, std::string_view content) {
  std::optional<PendingFileReplacement> replacement =
      PendingFileReplacement::prepare(target, content);
  return replacement && replacement->commit();
}
