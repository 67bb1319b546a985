#pragma once
// The folder of the user's own catalogue files, which win over the shipped
// ones beside the program (installed there read-only for the user).

#include <filesystem>

class SettingsStore;

// The stored value "catalogue_folder" when it is set (the program never
// writes it), else "Velk Helicor Catalogue" beside the user's settings file,
// that is "~/.config/Norvane/Velk Helicor Catalogue". Empty when the user has
// no config folder.
std::filesystem::path userCatalogueFolder(const SettingsStore& store);
