#pragma once
// Reading a catalogue file in its plain (.csv) or scrambled (.dat) form, and
// keeping the scrambled copy in step with the plain one.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/content_hash.h"
#include "catalogue/file_digest_memo.h"

enum class CatalogueFileStatus {
  Missing,    // neither form opens
  ReadError,  // a form opened but could not be read whole
  Read,
};

struct CatalogueFileContent {
  CatalogueFileStatus status = CatalogueFileStatus::Missing;
  bool plain = false;   // the content came from the .csv form
  std::string content;  // plain bytes, unscrambled when read from the .dat form
};

// Reads "<baseName>.csv" from the folder, or "<baseName>.dat" when the plain
// form does not open.
CatalogueFileContent readCatalogueFile(const std::filesystem::path& folder,
                                       std::string_view baseName);

// What readCatalogueFile would read, known by its digest: the digest the memo
// remembers for the file as it is, else one of the file read in pieces, so
// that a start that finds its catalogue in the cache keeps no copy of it.
struct CatalogueFileDigest {
  CatalogueFileStatus status = CatalogueFileStatus::Missing;
  bool plain = false;
  ContentDigest digest;  // of the plain bytes
};
CatalogueFileDigest digestCatalogueFile(const std::filesystem::path& folder,
                                        std::string_view baseName, FileDigestMemo& memo);

// Whether "<baseName>.dat" in the folder holds the scrambled form of the plain
// bytes of this digest, by the digest the memo remembers for the copy as it is
// or else by reading it.
bool holdsScrambledCopy(const std::filesystem::path& folder, std::string_view baseName,
                        const ContentDigest& plain, FileDigestMemo& memo);

// The same when it can be told without reading the copy: from its size, or
// from the digest the memo remembers for it; nothing otherwise.
std::optional<bool> rememberedScrambledCopy(const std::filesystem::path& folder,
                                            std::string_view baseName, const ContentDigest& plain,
                                            const FileDigestMemo& memo);

// Writes the scrambled form of the plain content to "<baseName>.dat" unless
// that file already holds it. The old copy is replaced only once the new one
// is written whole; a failure, such as a folder the user may not write to,
// leaves it as it was and is not reported, since the plain form stays the
// reference.
void writeScrambledCopy(const std::filesystem::path& folder, std::string_view baseName,
                        std::string_view plainContent);
