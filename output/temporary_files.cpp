#include "output/temporary_files.h"

#include <stdlib.h>

#include <cctype>
#include <cstdlib>

#include "output/termination_cleanup.h"

namespace {

bool endsWithTmp(const std::string& name) {
  constexpr std::string_view kTmp = ".TMP";
  if (name.size() < kTmp.size()) {
    return false;
  }
  for (std::size_t k = 0; k < kTmp.size(); ++k) {
    const auto c = static_cast<unsigned char>(name[name.size() - kTmp.size() + k]);
    if (std::toupper(c) != kTmp[k]) {
      return false;
    }
  }
  return true;
}

std::optional<std::filesystem::path> makePrivateFolder(const std::filesystem::path& root) {
  std::string pattern = (root / (std::string(kTemporaryPrefix) + "XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) {
    return std::nullopt;
  }
  return std::filesystem::path(pattern);
}

}  // namespace

std::filesystem::path userTemporaryFolder() {
  const char* folder = std::getenv("TMPDIR");
  if (folder != nullptr && *folder != '\0') {
    return folder;
  }
  return "/tmp";
}

TemporaryFiles temporaryNamesFor(const std::filesystem::path& base) {
  std::string stem = base.string();
  if (endsWithTmp(stem)) {
    stem.resize(stem.size() - 4);
  }
  TemporaryFiles files;
  files.folder = base.parent_path();
  files.nciFile = stem + ".CNC";
  files.ncFile = stem + ".NC";
  files.logFile = stem + ".LOG";
  return files;
}

std::optional<TemporaryFiles> makeTemporaryFiles(const std::filesystem::path& root) {
  auto folder = makePrivateFolder(root);
  if (!folder) {
    std::error_code ignored;
    std::filesystem::create_directories(root, ignored);
    folder = makePrivateFolder(root);
  }
  if (!folder) {
    return std::nullopt;
  }
  TemporaryFiles files = temporaryNamesFor(*folder / folder->filename());
  noteTemporaryFilesForTermination(files);
  return files;
}

void deleteTemporaryFileSet(const TemporaryFiles& files) {
  std::error_code ignored;
  std::filesystem::remove(files.nciFile, ignored);
  std::filesystem::remove(files.ncFile, ignored);
  std::filesystem::remove(files.logFile, ignored);
}

void removeTemporaryFiles(const TemporaryFiles& files) {
  deleteTemporaryFileSet(files);
  std::error_code ignored;
  std::filesystem::remove(files.folder, ignored);
  forgetTemporaryFilesForTermination(files);
}
