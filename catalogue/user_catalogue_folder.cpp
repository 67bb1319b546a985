#include "catalogue/user_catalogue_folder.h"

#include <string>

#include "app/file_settings_store.h"
#include "app/settings_store.h"

std::filesystem::path userCatalogueFolder(const SettingsStore& store) {
  const std::string named = store.getText("catalogue_folder", "");
  if (!named.empty()) {
    return named;
  }
  const std::filesystem::path settingsFile = FileSettingsStore::userSettingsFile();
  if (settingsFile.empty()) {
    return {};
  }
  return settingsFile.parent_path() / "Velk Helicor Catalogue";
}
