#include "catalogue/load_catalogues.h"

#include <future>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "app/language.h"
#include "app/ui_services.h"
#include "catalogue/catalogue_cache.h"
#include "catalogue/catalogue_files.h"
#include "catalogue/feed_speed_parser.h"
#include "catalogue/threadmill_parser.h"
#include "catalogue/tool_table_order.h"
#include "catalogue/work_beside.h"

namespace fs = std::filesystem;

namespace {

// A catalogue file where loading found it, known by its digest; its text is
// read only when the cache does not hold its parse.
struct FoundFile {
  CatalogueFileDigest file;
  fs::path folder;
  bool shipped = false;  // found in the shipped folder
};

// The user's file before the shipped one. A user's file that exists but
// cannot be read is not passed over, so the user learns why the shipped one
// is not replaced.
FoundFile findFile(const CatalogueFolders& folders, std::string_view baseName,
                   FileDigestMemo& memo) {
  FoundFile found;
  if (!folders.user.empty()) {
    found.file = digestCatalogueFile(folders.user, baseName, memo);
    found.folder = folders.user;
  }
  if (found.file.status == CatalogueFileStatus::Missing) {
    found.file = digestCatalogueFile(folders.shipped, baseName, memo);
    found.folder = folders.shipped;
    found.shipped = true;
  }
  return found;
}

bool isRead(const CatalogueFileDigest& file) {
  return file.status == CatalogueFileStatus::Read;
}

// False, with the message for it added, when the file was not read.
bool readOrReport(const CatalogueFileContent& file, std::string_view baseName, bool reportMissing,
                  CatalogueMessages& messages) {
  switch (file.status) {
    case CatalogueFileStatus::Missing:
      if (reportMissing) {
        messages.push_back({"%1 file not found!", {std::string(baseName) + ".dat"}});
      }
      return false;
    case CatalogueFileStatus::ReadError:
      messages.push_back({"Error reading %1!", {std::string(baseName) + ".dat"}});
      return false;
    case CatalogueFileStatus::Read:
      return true;
  }
  return false;
}

// Only the shipped folder keeps a scrambled copy: one written into the user's
// folder would outlive the plain file there and go on replacing the shipped
// file after the user removed theirs.
bool keepsScrambledCopy(const FoundFile& found) {
  return found.shipped && found.file.plain && isRead(found.file);
}

// The plain file is read only when the copy no longer holds it.
void keepScrambledCopy(const CatalogueFolders& folders, std::string_view baseName,
                       const FoundFile& found, FileDigestMemo& memo) {
  if (!keepsScrambledCopy(found) ||
      holdsScrambledCopy(folders.shipped, baseName, found.file.digest, memo)) {
    return;
  }
  const CatalogueFileContent plain = readCatalogueFile(folders.shipped, baseName);
  if (plain.plain && plain.status == CatalogueFileStatus::Read) {
    writeScrambledCopy(folders.shipped, baseName, plain.content);
  }
}

// The check of a scrambled copy whose digest is not remembered reads and
// unscrambles as many bytes as are parsed, so for a large catalogue it runs
// beside the loading. Nothing is started when the copy is known to be
// current.
std::future<void> keepScrambledCopyBeside(const CatalogueFolders& folders,
                                          std::string_view baseName, const FoundFile& found,
                                          FileDigestMemo& memo) {
  if (!keepsScrambledCopy(found) ||
      rememberedScrambledCopy(folders.shipped, baseName, found.file.digest, memo) == true) {
    return {};
  }
  return startBeside(found.file.digest.size, [&folders, baseName, &found, &memo] {
    keepScrambledCopy(folders, baseName, found, memo);
  });
}

// The texts of the files found, read for parsing.
struct CatalogueTexts {
  CatalogueFileContent feedSpeed;
  CatalogueFileContent tools;
  CatalogueFileContent custom;
};

// Parses the texts, in order, stopping where a file the catalogue needs is
// missing or unreadable.
void parseCatalogue(const CatalogueTexts& texts, Catalogue& catalogue,
                    CatalogueMessages& messages) {
  if (!readOrReport(texts.feedSpeed, "VelkFeedSpeed", true, messages)) {
    return;
  }
  catalogue.feed_speed = parseFeedSpeedTable(texts.feedSpeed.content, messages);
  if (!readOrReport(texts.tools, "VelkTools", true, messages)) {
    return;
  }
  ThreadmillLoadState state;
  appendThreadmills(texts.tools.content, catalogue.feed_speed, catalogue.tools, state, messages);
  // The custom file is optional; when it cannot be read, the tool maker's
  // threadmills are still worth having.
  if (readOrReport(texts.custom, "CustomTools", false, messages)) {
    appendThreadmills(texts.custom.content, catalogue.feed_speed, catalogue.tools, state, messages);
  }
  sortThreadmills(catalogue.tools);
  shareGaugeFinishDiameters(catalogue.tools);
  catalogue.custom_pitches = collectCustomPitches(catalogue.tools);
}

CatalogueFileDigest digestOfText(const CatalogueFileContent& text) {
  return {text.status, text.plain, digestOf(text.content)};
}

// The key a parse of these files is cached under; nothing when the files
// do not all read (their messages then come from the parse) or the program
// keeps no cache.
std::optional<std::uint64_t> cacheKeyOf(const CatalogueFolders& folders,
                                        const CatalogueFileDigest& feedSpeed,
                                        const CatalogueFileDigest& tools,
                                        const CatalogueFileDigest& custom) {
  if (folders.cache.empty() || !isRead(feedSpeed) || !isRead(tools) ||
      custom.status == CatalogueFileStatus::ReadError) {
    return std::nullopt;
  }
  std::vector<ContentDigest> files{feedSpeed.digest, tools.digest};
  if (isRead(custom)) {
    files.push_back(custom.digest);
  }
  return catalogueCacheKey(files);
}

}  // namespace

CatalogueMessages loadCatalogue(const CatalogueFolders& folders, Catalogue& catalogue) {
  CatalogueMessages messages;
  catalogue = Catalogue{};
  FileDigestMemo memo(folders.cache);
  const FoundFile feedSpeed = findFile(folders, "VelkFeedSpeed", memo);
  const FoundFile tools = findFile(folders, "VelkTools", memo);
  const FoundFile custom = findFile(folders, "CustomTools", memo);
  // The scrambled copies of the files loading gets to are kept in step.
  std::future<void> toolsCopy;
  if (isRead(feedSpeed.file)) {
    keepScrambledCopy(folders, "VelkFeedSpeed", feedSpeed, memo);
    toolsCopy = keepScrambledCopyBeside(folders, "VelkTools", tools, memo);
    if (isRead(tools.file)) {
      keepScrambledCopy(folders, "CustomTools", custom, memo);
    }
  }

  const std::optional<std::uint64_t> key =
      cacheKeyOf(folders, feedSpeed.file, tools.file, custom.file);
  if (!key || !readCatalogueCache(folders.cache, *key, catalogue, messages)) {
    const CatalogueTexts texts{readCatalogueFile(feedSpeed.folder, "VelkFeedSpeed"),
                               readCatalogueFile(tools.folder, "VelkTools"),
                               readCatalogueFile(custom.folder, "CustomTools")};
    parseCatalogue(texts, catalogue, messages);
    // Stored under the key of the texts parsed, which differ from the ones
    // looked up only when a file changed in between.
    if (const auto parsedKey = cacheKeyOf(folders, digestOfText(texts.feedSpeed),
                                          digestOfText(texts.tools), digestOfText(texts.custom))) {
      writeCatalogueCache(folders.cache, *parsedKey, catalogue, messages);
    }
  }
  if (toolsCopy.valid()) {
    toolsCopy.get();
  }
  memo.save();
  return messages;
}

CatalogueMessages loadCatalogueFolder(const fs::path& folder, Catalogue& catalogue) {
  return loadCatalogue({folder, {}}, catalogue);
}

void showCatalogueMessages(UiServices& ui, const CatalogueMessages& messages) {
  for (const CatalogueMessage& message : messages) {
    ui.showError(translateText("Error"), message.translated());
  }
}

fs::path programFolder() {
  std::error_code error;
  const fs::path executable = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::current_path(error) : executable.parent_path();
}

void LoadCatalogues(UiServices& ui, const CatalogueFolders& folders) {
  showCatalogueMessages(ui, loadCatalogue(folders, processCatalogue()));
}
