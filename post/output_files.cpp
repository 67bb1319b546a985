#include "post/output_files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "post/post_error.h"

namespace post {

std::string logPathFor(const std::string& outputPath) {
  std::filesystem::path path(outputPath);
  path.replace_extension(".LOG");
  return path.string();
}

std::string temporaryPathFor(const std::string& path) {
  return path + ".part" + std::to_string(::getpid());
}

void writeFileAtomically(const std::string& path, const std::string& text, bool syncToDisk) {
  const std::string temporary = temporaryPathFor(path);
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (file == nullptr) {
    throw PostError("cannot create " + temporary + ": " + std::strerror(errno));
  }
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  const bool flushed = std::fflush(file) == 0 && (!syncToDisk || ::fsync(::fileno(file)) == 0);
  const bool closed = std::fclose(file) == 0;
  if (!written || !flushed || !closed) {
    const std::string reason = std::strerror(errno);
    std::remove(temporary.c_str());
    throw PostError("cannot write " + path + ": " + reason);
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    const std::string reason = std::strerror(errno);
    std::remove(temporary.c_str());
    throw PostError("cannot write " + path + ": " + reason);
  }
}

}  // namespace post
