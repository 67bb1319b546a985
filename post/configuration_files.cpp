#include "post/configuration_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "post/post_error.h"
#include "util/owned_descriptor.h"

namespace post {
namespace {

std::string readOpenedFile(const util::OwnedDescriptor& file, const std::string& shownName,
                           const std::string& what) {
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) {
    throw PostError("cannot read the " + what + " " + shownName + ": " + std::strerror(errno));
  }
  if (!S_ISREG(status.st_mode)) {
    throw PostError("the " + what + " " + shownName +
                    " is not a regular file (folders, devices and pipes are refused)");
  }
  if (static_cast<std::size_t>(status.st_size) > kLargestConfigurationFile) {
    throw PostError("the " + what + " " + shownName + " is larger than " +
                    std::to_string(kLargestConfigurationFile / 1024) + " KiB");
  }
  std::string content;
  char buffer[65536];
  for (;;) {
    const ssize_t count = ::read(file.get(), buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) {
      continue;
    }
    if (count < 0) {
      throw PostError("cannot read the " + what + " " + shownName + ": " + std::strerror(errno));
    }
    if (count == 0) {
      return content;
    }
    // The file may grow while it is read.
    if (content.size() + static_cast<std::size_t>(count) > kLargestConfigurationFile) {
      throw PostError("the " + what + " " + shownName + " is larger than " +
                      std::to_string(kLargestConfigurationFile / 1024) + " KiB");
    }
    content.append(buffer, static_cast<std::size_t>(count));
  }
}

}  // namespace

std::string readConfigurationFile(const std::string& path) {
  const util::OwnedDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.get() < 0) {
    throw PostError("cannot open the configuration " + path + ": " + std::strerror(errno));
  }
  return readOpenedFile(file, path, "configuration");
}

std::string readLibraryFile(const std::filesystem::path& folder, const std::string& name) {
  const std::string what = "configuration library";
  const std::string folderText = folder.empty() ? "." : folder.string();
  const util::OwnedDescriptor directory(
      ::open(folderText.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.get() < 0) {
    throw PostError("cannot open the folder of the configuration " + folderText + ": " +
                    std::strerror(errno));
  }
  const util::OwnedDescriptor file(
      ::openat(directory.get(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (file.get() < 0) {
    if (errno == ELOOP) {
      throw PostError("the " + what + " " + name +
                      " is a symbolic link; only files lying in the configuration's folder "
                      "are read");
    }
    throw PostError("cannot open the " + what + " " + name + ": " + std::strerror(errno));
  }
  return readOpenedFile(file, name, what);
}

}  // namespace post
