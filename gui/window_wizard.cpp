#include "gui/window_wizard.h"

#include "app/control_ids.h"
#include "catalogue/catalogue_cache.h"
#include "catalogue/tool_record.h"
#include "catalogue/user_catalogue_folder.h"

namespace {

WizardGenerationPaths generationPaths(const std::filesystem::path& programFolder) {
  WizardGenerationPaths paths;
  paths.postFolder = programFolder / "Post";
  paths.postProgram = programFolder / "post";
  paths.picturesFolder = programFolder / "pictures";
  return paths;
}

}  // namespace

WindowWizard::WindowWizard(UiServices& ui, SettingsStore& store,
                           const std::filesystem::path& programFolder)
    : store_(store),
      wizard_(ui, store, {programFolder, userCatalogueFolder(store), catalogueCacheFolder()},
              generationPaths(programFolder)) {}

const ToolRecord& WindowWizard::selectedThreadmill() const {
  const ThreadPage& page = wizard_.threadPage();
  return page.catalogue.tools.at(page.wizard.selectedThreadmill);
}

const ToolRecord& WindowWizard::threadmillOfChosenRow() const {
  const FormModel& form = wizard_.form();
  if (form.choice(ctl::kThreadmillList) < 0) {
    return selectedThreadmill();
  }
  return wizard_.threadPage().catalogue.tools.at(
      static_cast<int>(form.choiceData(ctl::kThreadmillList)));
}
