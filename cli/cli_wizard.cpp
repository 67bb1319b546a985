#include "cli/cli_wizard.h"

#include <fstream>
#include <iterator>

#include "app/language.h"
#include "app/settings_file_format.h"
#include "catalogue/catalogue_cache.h"
#include "catalogue/load_catalogues.h"
#include "catalogue/user_catalogue_folder.h"
#include "cli/cli_failure.h"
#include "cli/read_only_settings_store.h"

namespace {

WizardGenerationPaths generationPaths(const GlobalOptions& options) {
  WizardGenerationPaths paths;
  paths.postFolder = options.postFolder.value_or(programFolder() / "Post");
  paths.postProgram = programFolder() / "post";
  paths.picturesFolder = programFolder() / "pictures";
  return paths;
}

std::vector<std::string> languageArguments(const GlobalOptions& options) {
  if (!options.language) {
    return {};
  }
  if (languageIndexOfCode(*options.language) < 0) {
    throw CliFailure(kExitUsage, "unknown language code '" + *options.language + "'");
  }
  return {"/" + *options.language};
}

// A folder given on the command line is the whole catalogue; otherwise the
// user's own files win over the shipped ones, as in the window.
CatalogueFolders catalogueFolders(const GlobalOptions& options, const SettingsStore& store) {
  if (options.dataFolder) {
    return {*options.dataFolder, {}, catalogueCacheFolder()};
  }
  return {programFolder(), userCatalogueFolder(store), catalogueCacheFolder()};
}

}  // namespace

std::unique_ptr<SettingsStore> CliWizard::openSettings(const GlobalOptions& options) {
  if (!options.settingsFile) {
    return std::make_unique<MemorySettingsStore>();
  }
  const std::string name = options.settingsFile->string();
  std::ifstream in(*options.settingsFile, std::ios::binary);
  std::error_code error;
  if (!std::filesystem::is_regular_file(*options.settingsFile, error) || !in) {
    throw CliFailure(kExitUsage, "settings file '" + name + "' cannot be read");
  }
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!parseSettingsFile(text)) {
    throw CliFailure(kExitUsage, "settings file '" + name + "' is damaged");
  }
  return std::make_unique<ReadOnlySettingsStore>(*options.settingsFile);
}

CliWizard::CliWizard(const GlobalOptions& options)
    : store_(openSettings(options)),
      wizard_(ui_, *store_, catalogueFolders(options, *store_), generationPaths(options)) {
  wizard_.controller().startUp(languageArguments(options), userLocaleName());
}

std::vector<std::string> CliWizard::takeErrors() {
  std::vector<std::string> errors;
  const auto& messages = ui_.messages();
  for (; messagesSeen_ < messages.size(); ++messagesSeen_) {
    if (messages[messagesSeen_].kind == RecordingUi::MessageKind::Error) {
      errors.push_back(messages[messagesSeen_].text);
    }
  }
  return errors;
}

std::optional<std::string> CliWizard::informationText(const std::string& title) const {
  const auto& messages = ui_.messages();
  for (auto message = messages.rbegin(); message != messages.rend(); ++message) {
    if (message->kind == RecordingUi::MessageKind::Information && message->title == title) {
      return message->text;
    }
  }
  return std::nullopt;
}
