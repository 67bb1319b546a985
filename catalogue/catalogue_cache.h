#pragma once
// Parsed catalogues kept between runs. Reading thousands of threadmill lines
// costs several times what the rest of a start costs; a catalogue parsed
// before by the same program from the same file contents is read back from
// the cache instead. A cache file that is missing, of another program or
// other contents, or damaged in any way is passed over and the files are
// parsed as without it.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "catalogue/catalogue_messages.h"
#include "catalogue/content_hash.h"
#include "catalogue/tool_record.h"

// "Norvane/Velk Helicor" in $XDG_CACHE_HOME, else in ~/.cache; empty when
// neither is known.
std::filesystem::path catalogueCacheFolder();

// What a parse depends on: the program that parsed (the running executable's
// size and time) and the text of each file parsed, in order, by its digest;
// nothing when the program cannot be identified.
std::optional<std::uint64_t> catalogueCacheKey(const std::vector<ContentDigest>& files);

// The catalogue and the messages of its parse stored under the key in the
// folder; false, with both left as they were, when there is none or it does
// not read back whole and unchanged.
bool readCatalogueCache(const std::filesystem::path& folder, std::uint64_t key,
                        Catalogue& catalogue, CatalogueMessages& messages);

// Stores the catalogue and the messages of its parse under the key, creating
// the folder, and removes all but the newest few cache files there. Failures
// are passed over: the next start parses again.
void writeCatalogueCache(const std::filesystem::path& folder, std::uint64_t key,
                         const Catalogue& catalogue, const CatalogueMessages& messages);
