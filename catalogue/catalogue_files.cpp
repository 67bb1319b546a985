#include "catalogue/catalogue_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <random>
#include <system_error>

#include "catalogue/scramble_bytes.h"
#include "util/os_file.h"

namespace fs = std::filesystem;

namespace {

fs::path fileOf(const fs::path& folder, std::string_view baseName, std::string_view extension) {
  return folder / (std::string(baseName) + std::string(extension));
}

// Far above any real catalogue; a larger file is not one and is not loaded
// into memory.
constexpr std::streamoff kMaxCatalogueFileBytes = 64 << 20;

CatalogueFileStatus readWhole(std::ifstream& in, std::string& content) {
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (!in || size < 0 || size > kMaxCatalogueFileBytes) {
    return CatalogueFileStatus::ReadError;
  }
  in.seekg(0, std::ios::beg);
  content.resize(static_cast<std::size_t>(size));
  in.read(content.data(), size);
  if (in.gcount() != size) {
    content.clear();
    return CatalogueFileStatus::ReadError;
  }
  return CatalogueFileStatus::Read;
}

// Creates a file of a new name beside the target, one that no other process
// or thread writing the same target can pick: the target's name with a random
// ending, opened only when no file of that name exists. It gets the
// permissions a new file gets. Gives the descriptor, or -1.
int createFileBeside(const fs::path& target, fs::path& created) {
  static constexpr std::string_view kLetters =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  thread_local std::mt19937 random{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> letter(0, kLetters.size() - 1);
  constexpr int kAttempts = 64;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    std::string name = target.string() + ".";
    for (int i = 0; i < 8; ++i) {
      name += kLetters[letter(random)];
    }
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      created = name;
      return fd;
    }
    if (errno != EEXIST) {
      return -1;
    }
  }
  return -1;
}

// The digest the memo remembers for the file in this state, else the digest
// of its bytes, remembered for the next start.
std::optional<ContentDigest> digestOfFileRemembered(const fs::path& file,
                                                    const std::optional<FileState>& state,
                                                    bool unscramble, std::uint64_t mostBytes,
                                                    FileDigestMemo& memo) {
  if (state && state->size <= mostBytes) {
    if (const auto remembered = memo.recall(*state, unscramble)) {
      return remembered;
    }
  }
  const std::optional<ContentDigest> digest = digestOfFile(file, unscramble, mostBytes);
  if (state && digest) {
    memo.remember(*state, unscramble, *digest);
  }
  return digest;
}

}  // namespace

CatalogueFileContent readCatalogueFile(const fs::path& folder, std::string_view baseName) {
  CatalogueFileContent file;
  std::ifstream in(fileOf(folder, baseName, ".csv"), std::ios::binary);
  file.plain = in.is_open();
  if (!file.plain) {
    in.open(fileOf(folder, baseName, ".dat"), std::ios::binary);
    if (!in.is_open()) {
      return file;
    }
  }
  // A folder of that name opens on some systems but never reads.
  const fs::path opened = fileOf(folder, baseName, file.plain ? ".csv" : ".dat");
  std::error_code error;
  file.status = fs::is_regular_file(opened, error) ? readWhole(in, file.content)
                                                   : CatalogueFileStatus::ReadError;
  if (file.status == CatalogueFileStatus::Read && !file.plain) {
    ScrambleBytes(file.content.data(), file.content.size());
  }
  return file;
}

CatalogueFileDigest digestCatalogueFile(const fs::path& folder, std::string_view baseName,
                                        FileDigestMemo& memo) {
  CatalogueFileDigest file;
  const fs::path plain = fileOf(folder, baseName, ".csv");
  const fs::path scrambled = fileOf(folder, baseName, ".dat");
  // The form readCatalogueFile reads: the plain one whenever it opens.
  if (::access(plain.c_str(), R_OK) == 0) {
    file.plain = true;
  } else if (::access(scrambled.c_str(), R_OK) != 0) {
    return file;
  }
  const fs::path& form = file.plain ? plain : scrambled;
  const std::optional<ContentDigest> digest =
      digestOfFileRemembered(form, fileStateOf(form), !file.plain,
                             static_cast<std::uint64_t>(kMaxCatalogueFileBytes), memo);
  file.status = digest ? CatalogueFileStatus::Read : CatalogueFileStatus::ReadError;
  file.digest = digest.value_or(ContentDigest{});
  return file;
}

std::optional<bool> rememberedScrambledCopy(const fs::path& folder, std::string_view baseName,
                                            const ContentDigest& plain,
                                            const FileDigestMemo& memo) {
  const std::optional<FileState> state = fileStateOf(fileOf(folder, baseName, ".dat"));
  // A copy of another size is not read at all.
  if (!state || state->size != plain.size) {
    return false;
  }
  if (const auto remembered = memo.recall(*state, true)) {
    return *remembered == plain;
  }
  return std::nullopt;
}

bool holdsScrambledCopy(const fs::path& folder, std::string_view baseName,
                        const ContentDigest& plain, FileDigestMemo& memo) {
  if (const std::optional<bool> known = rememberedScrambledCopy(folder, baseName, plain, memo)) {
    return *known;
  }
  const fs::path copy = fileOf(folder, baseName, ".dat");
  return digestOfFileRemembered(copy, fileStateOf(copy), true, plain.size, memo) == plain;
}

void writeScrambledCopy(const fs::path& folder, std::string_view baseName,
                        std::string_view plainContent) {
  // An unchanged copy is left alone: no write on every start, and nothing at
  // all is written into an installed program folder whose copy is current.
  FileDigestMemo noMemo;
  if (holdsScrambledCopy(folder, baseName, digestOf(plainContent), noMemo)) {
    return;
  }
  const fs::path target = fileOf(folder, baseName, ".dat");
  std::string scrambled(plainContent);
  ScrambleBytes(scrambled.data(), scrambled.size());

  fs::path temporary;
  const int fd = createFileBeside(target, temporary);
  if (fd < 0) {
    return;
  }
  const bool written = util::os_file::writeAll(fd, scrambled);
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || std::rename(temporary.c_str(), target.c_str()) != 0) {
    ::unlink(temporary.c_str());
  }
}
