#pragma once
// The NC code page's Copy and Save, without a toolkit: the save dialog's
// proposals from the last saved file, and the NC program and its HTML setup
// sheet written so that a failed save never destroys a file already there.

#include <filesystem>
#include <string>
#include <string_view>

#include "app/ui_services.h"

class FormModel;
class SettingsStore;
class WizardGeneration;

inline constexpr std::string_view kDefaultLastFile = "1001.TXT";

// Extension of the last saved file's name, upper case; "TXT" without one.
std::string defaultSaveExtension(const std::string& lastFile);
// The folder of the last saved file; empty when it names none.
std::string lastSaveFolder(const std::string& lastFile);
// The dialog's settings: the last folder with the program name, trimmed.
UiServices::SaveDialog ncSaveDialog(const std::string& lastFile, const std::string& programName);

// The setup sheet lies beside the NC program: "1001.TXT" gets "1001.TXT.html".
std::filesystem::path setupSheetPath(const std::filesystem::path& ncFile);

struct SavedNcFiles {
  bool programWritten = false;
  bool sheetWritten = false;
};
// Writes both files, each to a temporary name first that then replaces the
// target, so that either file keeps its old content when writing fails.
SavedNcFiles writeNcFiles(const std::filesystem::path& ncFile, std::string_view ncCode,
                          std::string_view sheetHtml);

// Copy: the NC code on the clipboard and the message that says so; true when
// the clipboard took it.
bool copyNcCode(const FormModel& form, UiServices& ui);
// Save: asks for the file, remembers it as "last_file", writes the program and
// the setup sheet, confirms with both names and opens what was written. A
// file that could not be written is reported and not opened. True when the
// program was written.
bool saveNcCode(const FormModel& form, UiServices& ui, SettingsStore& store,
                const WizardGeneration& generation);
