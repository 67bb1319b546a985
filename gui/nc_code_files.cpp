#include "gui/nc_code_files.h"

#include <sys/stat.h>

#include "app/atomic_file.h"
#include "app/control_ids.h"
#include "app/form_model.h"
#include "app/language.h"
#include "app/settings_store.h"
#include "app/text_case.h"
#include "output/setup_sheet.h"
#include "wizard/wizard_generation.h"

namespace {

std::string upperAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') {
      c = static_cast<char>(c - 'a' + 'A');
    }
  }
  return text;
}

// The filter text is pairs of description and pattern, each ended by "|".
std::vector<std::pair<std::string, std::string>> filterPairs(const std::string& text) {
  std::vector<std::pair<std::string, std::string>> pairs;
  std::size_t start = 0;
  while (start < text.size()) {
    const auto descriptionEnd = text.find('|', start);
    if (descriptionEnd == std::string::npos) {
      break;
    }
    auto patternEnd = text.find('|', descriptionEnd + 1);
    if (patternEnd == std::string::npos) {
      patternEnd = text.size();
    }
    pairs.emplace_back(text.substr(start, descriptionEnd - start),
                       text.substr(descriptionEnd + 1, patternEnd - descriptionEnd - 1));
    start = patternEnd + 1;
  }
  return pairs;
}

// A saved program is a document like any other the user makes: a new file
// gets the permissions the user's umask gives, a replaced one keeps its own
// (the temporary file it is written to starts out private).
std::filesystem::perms documentPermissions(const std::filesystem::path& target) {
  std::error_code error;
  const auto existing = std::filesystem::status(target, error);
  if (!error && std::filesystem::is_regular_file(existing)) {
    return existing.permissions();
  }
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return static_cast<std::filesystem::perms>(0666 & ~mask);
}

bool writeDocument(const std::filesystem::path& target, std::string_view content) {
  const std::filesystem::perms permissions = documentPermissions(target);
  if (!replaceFileAtomically(target, content)) {
    return false;
  }
  std::error_code ignored;
  std::filesystem::permissions(target, permissions, ignored);
  return true;
}

}  // namespace

std::string defaultSaveExtension(const std::string& lastFile) {
  // Only the file's own name counts: a dot in a folder name is no extension.
  const auto nameStart = lastFile.find_last_of('/');
  const std::string name =
      nameStart == std::string::npos ? lastFile : lastFile.substr(nameStart + 1);
  const auto dot = name.rfind('.');
  std::string extension;
  if (dot != std::string::npos && dot > 0) {
    extension = upperAscii(name.substr(dot + 1));
  }
  return extension.empty() ? "TXT" : extension;
}

std::string lastSaveFolder(const std::string& lastFile) {
  const auto slash = lastFile.find_last_of('/');
  if (slash == std::string::npos || slash == 0) {
    return {};
  }
  return lastFile.substr(0, slash);
}

UiServices::SaveDialog ncSaveDialog(const std::string& lastFile, const std::string& programName) {
  UiServices::SaveDialog dialog;
  const std::string folder = lastSaveFolder(lastFile);
  const std::string name = trimmed(programName);
  dialog.initialPath = folder.empty() ? name : folder + "/" + name;
  dialog.defaultExtension = defaultSaveExtension(lastFile);
  dialog.filters = filterPairs(translateText("All Files (*.*)|*.*|"));
  return dialog;
}

std::filesystem::path setupSheetPath(const std::filesystem::path& ncFile) {
  std::filesystem::path sheet = ncFile;
  sheet += ".html";
  return sheet;
}

SavedNcFiles writeNcFiles(const std::filesystem::path& ncFile, std::string_view ncCode,
                          std::string_view sheetHtml) {
  SavedNcFiles saved;
  saved.programWritten = writeDocument(ncFile, ncCode);
  saved.sheetWritten = writeDocument(setupSheetPath(ncFile), sheetHtml);
  return saved;
}

bool copyNcCode(const FormModel& form, UiServices& ui) {
  const bool copied = ui.setClipboardText(form.text(ctl::kNcCode));
  ui.showInformation(translateText("Info"),
                     translateText("The NC program was copied to the clipboard!"));
  return copied;
}

bool saveNcCode(const FormModel& form, UiServices& ui, SettingsStore& store,
                const WizardGeneration& generation) {
  const std::string lastFile = store.getText("last_file", std::string(kDefaultLastFile));
  const auto chosen = ui.askSaveFileName(ncSaveDialog(lastFile, form.text(ctl::kProgramName)));
  if (!chosen) {
    return false;
  }
  store.setUnicodeText("last_file", *chosen);

  const std::filesystem::path ncFile(*chosen);
  const std::string sheet = renderSetupSheet(
      generation.setupSheet(), [](std::string_view key) { return translateText8(key); });
  const SavedNcFiles saved = writeNcFiles(ncFile, form.text(ctl::kNcCode), sheet);

  if (!saved.programWritten || !saved.sheetWritten) {
    const std::filesystem::path failed = saved.programWritten ? setupSheetPath(ncFile) : ncFile;
    ui.showError(translateText("Error"),
                 translateText("The file could not be written:") + "\n" + failed.string());
  }
  if (saved.programWritten && saved.sheetWritten) {
    ui.showInformation(translateText("Info"),
                       translateText("The NC program and its setup sheet were saved:") + "\n" +
                           ncFile.string() + "\n" + setupSheetPath(ncFile).string());
  }
  if (saved.sheetWritten) {
    ui.openDocument(setupSheetPath(ncFile).string());
  }
  if (saved.programWritten) {
    ui.openDocument(ncFile.string());
  }
  return saved.programWritten;
}
