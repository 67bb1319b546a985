#pragma once
// Start-up loading of the three catalogue files: the feed/speed table, the
// tool maker's threadmills and the custom threadmills.

#include <filesystem>

#include "catalogue/catalogue_messages.h"
#include "catalogue/tool_record.h"

class UiServices;

// Where the catalogue files are looked for. Each of the three files is taken
// whole from the user's folder when it is there (as .csv or .dat), else from
// the shipped folder; files are never merged line by line.
struct CatalogueFolders {
  std::filesystem::path shipped;  // beside the program
  std::filesystem::path user;     // the user's own files; empty for none
  std::filesystem::path cache{};  // where parsed catalogues are kept; empty for none
};

// Fills the catalogue from the files of the folders and gives back the
// messages for the user, in order. A plain file read from the shipped folder
// has its scrambled copy kept in step there; the user's folder is only read.
// Loading stops at a missing or unreadable feed/speed or tool maker file; what
// was loaded until then stays.
CatalogueMessages loadCatalogue(const CatalogueFolders& folders, Catalogue& catalogue);
// The same from one folder alone.
CatalogueMessages loadCatalogueFolder(const std::filesystem::path& folder, Catalogue& catalogue);

// Shows each message as an error box.
void showCatalogueMessages(UiServices& ui, const CatalogueMessages& messages);

// The folder of the running program, where the catalogue lives.
std::filesystem::path programFolder();

// Loads the process-wide catalogue from the folders and reports problems.
void LoadCatalogues(UiServices& ui, const CatalogueFolders& folders);
