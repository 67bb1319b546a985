#include "util/os_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "util/exception.h"

namespace util::os_file {

int open(const std::filesystem::path& name, Access access) {
  const int flags = access == Access::Write ? O_WRONLY | O_CREAT | O_TRUNC : O_RDONLY;
  int descriptor = -1;
  do {
    descriptor = ::open(name.c_str(), flags | O_CLOEXEC, 0666);
  } while (descriptor < 0 && errno == EINTR);
  return descriptor >= 0 ? descriptor : -errno;
}

void throwError(int error) {
  if (error == EPIPE) {
    throw EndOfStreamException({}, error);
  }
  throw IOException({}, error);
}

std::int64_t seek(int descriptor, std::int64_t offset, SeekOrigin origin) {
  if (descriptor < 0) {
    throwError(EBADF);
  }
  int whence = SEEK_SET;
  switch (origin) {
    case SeekOrigin::Start:
      whence = SEEK_SET;
      break;
    case SeekOrigin::Current:
      whence = SEEK_CUR;
      break;
    case SeekOrigin::End:
      whence = SEEK_END;
      break;
    default:
      throwError(EINVAL);
  }
  const off_t position = ::lseek(descriptor, static_cast<off_t>(offset), whence);
  if (position < 0) {
    throwError(errno);
  }
  return position;
}

bool writeAll(int descriptor, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = ::write(descriptor, content.data(), content.size());
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace util::os_file
