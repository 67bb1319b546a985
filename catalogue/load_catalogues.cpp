#include "catalogue/load_catalogues.h"

#include <optional>
#include <string>
#include <system_error>

#include "app/language.h"
#include "app/ui_services.h"
#include "catalogue/catalogue_files.h"
#include "catalogue/feed_speed_parser.h"
#include "catalogue/threadmill_parser.h"
#include "catalogue/tool_table_order.h"

namespace fs = std::filesystem;

namespace {

struct FoundFile {
  CatalogueFileContent file;
  bool shipped = false;  // read from the shipped folder
};

// Reads one file, the user's before the shipped one; on failure adds the
// message for it and gives nothing. A user's file that exists but cannot be
// read is reported rather than passed over, so the user learns why the
// shipped one is not replaced.
std::optional<FoundFile> readOrReport(const CatalogueFolders& folders, std::string_view baseName,
                                      bool reportMissing, CatalogueMessages& messages) {
  FoundFile found;
  if (!folders.user.empty()) {
    found.file = readCatalogueFile(folders.user, baseName);
  }
  if (found.file.status == CatalogueFileStatus::Missing) {
    found.file = readCatalogueFile(folders.shipped, baseName);
    found.shipped = true;
  }
  switch (found.file.status) {
    case CatalogueFileStatus::Missing:
      if (reportMissing) {
        messages.push_back({"%1 file not found!", {std::string(baseName) + ".dat"}});
      }
      return std::nullopt;
    case CatalogueFileStatus::ReadError:
      messages.push_back({"Error reading %1!", {std::string(baseName) + ".dat"}});
      return std::nullopt;
    case CatalogueFileStatus::Read:
      break;
  }
  return found;
}

// Only the shipped folder keeps a scrambled copy: one written into the user's
// folder would outlive the plain file there and go on replacing the shipped
// file after the user removed theirs.
void keepScrambledCopy(const CatalogueFolders& folders, std::string_view baseName,
                       const FoundFile& found) {
  if (found.shipped && found.file.plain) {
    writeScrambledCopy(folders.shipped, baseName, found.file.content);
  }
}

}  // namespace

CatalogueMessages loadCatalogue(const CatalogueFolders& folders, Catalogue& catalogue) {
  CatalogueMessages messages;
  catalogue = Catalogue{};

  const auto feedSpeed = readOrReport(folders, "VelkFeedSpeed", true, messages);
  if (!feedSpeed) {
    return messages;
  }
  catalogue.feed_speed = parseFeedSpeedTable(feedSpeed->file.content, messages);
  keepScrambledCopy(folders, "VelkFeedSpeed", *feedSpeed);

  ThreadmillLoadState state;
  const auto tools = readOrReport(folders, "VelkTools", true, messages);
  if (!tools) {
    return messages;
  }
  appendThreadmills(tools->file.content, catalogue.feed_speed, catalogue.tools, state, messages);
  keepScrambledCopy(folders, "VelkTools", *tools);

  // The custom file is optional; when it cannot be read, the tool maker's
  // threadmills are still worth having.
  if (const auto custom = readOrReport(folders, "CustomTools", false, messages)) {
    appendThreadmills(custom->file.content, catalogue.feed_speed, catalogue.tools, state, messages);
    keepScrambledCopy(folders, "CustomTools", *custom);
  }

  sortThreadmills(catalogue.tools);
  shareGaugeFinishDiameters(catalogue.tools);
  catalogue.custom_pitches = collectCustomPitches(catalogue.tools);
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
