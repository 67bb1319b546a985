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

struct FoundFile {
  CatalogueFileContent file;
  bool shipped = false;  // read from the shipped folder
};

// Reads one file, the user's before the shipped one. A user's file that
// exists but cannot be read is not passed over, so the user learns why the
// shipped one is not replaced.
FoundFile findFile(const CatalogueFolders& folders, std::string_view baseName) {
  FoundFile found;
  if (!folders.user.empty()) {
    found.file = readCatalogueFile(folders.user, baseName);
  }
  if (found.file.status == CatalogueFileStatus::Missing) {
    found.file = readCatalogueFile(folders.shipped, baseName);
    found.shipped = true;
  }
  return found;
}

bool isRead(const FoundFile& found) {
  return found.file.status == CatalogueFileStatus::Read;
}

// False, with the message for it added, when the file was not read.
bool readOrReport(const FoundFile& found, std::string_view baseName, bool reportMissing,
                  CatalogueMessages& messages) {
  switch (found.file.status) {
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
void keepScrambledCopy(const CatalogueFolders& folders, std::string_view baseName,
                       const FoundFile& found) {
  if (found.shipped && found.file.plain && isRead(found)) {
    writeScrambledCopy(folders.shipped, baseName, found.file.content);
  }
}

// The check of a scrambled copy reads and unscrambles as many bytes as are
// parsed, so for a large catalogue it runs beside the parsing.
std::future<void> keepScrambledCopyBeside(const CatalogueFolders& folders,
                                          std::string_view baseName, const FoundFile& found) {
  return startBeside(found.file.content.size(),
                     [&folders, baseName, &found] { keepScrambledCopy(folders, baseName, found); });
}

// Parses the files read, in order, stopping where a file the catalogue
// needs is missing or unreadable.
void parseCatalogue(const FoundFile& feedSpeed, const FoundFile& tools, const FoundFile& custom,
                    Catalogue& catalogue, CatalogueMessages& messages) {
  if (!readOrReport(feedSpeed, "VelkFeedSpeed", true, messages)) {
    return;
  }
  catalogue.feed_speed = parseFeedSpeedTable(feedSpeed.file.content, messages);
  if (!readOrReport(tools, "VelkTools", true, messages)) {
    return;
  }
  ThreadmillLoadState state;
  appendThreadmills(tools.file.content, catalogue.feed_speed, catalogue.tools, state, messages);
  // The custom file is optional; when it cannot be read, the tool maker's
  // threadmills are still worth having.
  if (readOrReport(custom, "CustomTools", false, messages)) {
    appendThreadmills(custom.file.content, catalogue.feed_speed, catalogue.tools, state, messages);
  }
  sortThreadmills(catalogue.tools);
  shareGaugeFinishDiameters(catalogue.tools);
  catalogue.custom_pitches = collectCustomPitches(catalogue.tools);
}

// The key a parse of these files is cached under; nothing when the files
// do not all read (their messages then come from the parse) or the program
// keeps no cache.
std::optional<std::uint64_t> cacheKeyOf(const CatalogueFolders& folders, const FoundFile& feedSpeed,
                                        const FoundFile& tools, const FoundFile& custom) {
  if (folders.cache.empty() || !isRead(feedSpeed) || !isRead(tools) ||
      custom.file.status == CatalogueFileStatus::ReadError) {
    return std::nullopt;
  }
  std::vector<std::string_view> contents{feedSpeed.file.content, tools.file.content};
  if (isRead(custom)) {
    contents.push_back(custom.file.content);
  }
  return catalogueCacheKey(contents);
}

}  // namespace

CatalogueMessages loadCatalogue(const CatalogueFolders& folders, Catalogue& catalogue) {
  CatalogueMessages messages;
  catalogue = Catalogue{};
  const FoundFile feedSpeed = findFile(folders, "VelkFeedSpeed");
  const FoundFile tools = findFile(folders, "VelkTools");
  const FoundFile custom = findFile(folders, "CustomTools");
  // The scrambled copies of the files loading gets to are kept in step.
  std::future<void> toolsCopy;
  if (isRead(feedSpeed)) {
    keepScrambledCopy(folders, "VelkFeedSpeed", feedSpeed);
    toolsCopy = keepScrambledCopyBeside(folders, "VelkTools", tools);
    if (isRead(tools)) {
      keepScrambledCopy(folders, "CustomTools", custom);
    }
  }

  const std::optional<std::uint64_t> key = cacheKeyOf(folders, feedSpeed, tools, custom);
  if (!key || !readCatalogueCache(folders.cache, *key, catalogue, messages)) {
    parseCatalogue(feedSpeed, tools, custom, catalogue, messages);
    if (key) {
      writeCatalogueCache(folders.cache, *key, catalogue, messages);
    }
  }
  if (toolsCopy.valid()) {
    toolsCopy.get();
  }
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
