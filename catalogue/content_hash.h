#pragma once
// The hash that tells catalogue contents apart: the cache's key and checksum,
// and whether a scrambled copy still holds its plain file. XXH3: it reads
// bytes several times faster than std::hash, and gives the same hash for
// bytes read in pieces as for the whole.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

std::uint64_t contentHash(std::string_view bytes);

// A file's content known by its length and hash alone.
struct ContentDigest {
  std::uint64_t size = 0;
  std::uint64_t hash = 0;

  bool operator==(const ContentDigest&) const = default;
};

ContentDigest digestOf(std::string_view bytes);

// The digest of a regular file's bytes, unscrambled first when asked, read in
// pieces so that no copy of the whole is made; nothing when it cannot be read
// whole or holds more than mostBytes.
std::optional<ContentDigest> digestOfFile(const std::filesystem::path& file, bool unscramble,
                                          std::uint64_t mostBytes);
