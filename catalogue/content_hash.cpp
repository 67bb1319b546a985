#include "catalogue/content_hash.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <memory>

#include "catalogue/scramble_bytes.h"
#include "util/owned_descriptor.h"

// Header-only: the hash is compiled in, with no library to ship.
#define XXH_INLINE_ALL
#include <xxhash.h>

namespace {

struct HashStateRelease {
  void operator()(XXH3_state_t* state) const { XXH3_freeState(state); }
};

}  // namespace

std::uint64_t contentHash(std::string_view bytes) {
  return XXH3_64bits(bytes.data(), bytes.size());
}

ContentDigest digestOf(std::string_view bytes) {
  return {bytes.size(), contentHash(bytes)};
}

std::optional<ContentDigest> digestOfFile(const std::filesystem::path& file, bool unscramble,
                                          std::uint64_t mostBytes) {
  const util::OwnedDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat status {};
  if (fd.get() < 0 || ::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
    return std::nullopt;
  }
  const std::unique_ptr<XXH3_state_t, HashStateRelease> state(XXH3_createState());
  if (!state || XXH3_64bits_reset(state.get()) != XXH_OK) {
    return std::nullopt;
  }
  ByteScrambler unscrambler;
  std::array<char, 1 << 16> piece;
  ContentDigest digest;
  for (;;) {
    const ssize_t got = ::read(fd.get(), piece.data(), piece.size());
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got < 0) {
      return std::nullopt;
    }
    if (got == 0) {
      break;
    }
    const auto length = static_cast<std::size_t>(got);
    digest.size += length;
    if (digest.size > mostBytes) {
      return std::nullopt;
    }
    if (unscramble) {
      unscrambler.scramble(piece.data(), length);
    }
    XXH3_64bits_update(state.get(), piece.data(), length);
  }
  digest.hash = XXH3_64bits_digest(state.get());
  return digest;
}
