#pragma once
// The wizard's side of the NC code page: the CNC type list, the generation
// when the page is entered and the temporary files it leaves. The window and
// the command line connect it to the same controller hooks.

#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "output/post_configurations.h"
#include "output/setup_sheet.h"
#include "output/temporary_files.h"
#include "tools/tool_page.h"
#include "wizard/generation_driver.h"

class UiServices;
struct WizardHooks;

struct WizardGenerationPaths {
  std::filesystem::path postFolder;   // the "*.cps" configurations
  std::filesystem::path postProgram;  // the post processor
  // The setup sheet's header and footer pictures; a sheet without them is
  // still complete.
  std::filesystem::path picturesFolder;
  std::filesystem::path temporaryRoot = userTemporaryFolder();
};

class WizardGeneration {
 public:
  // Keeps the references of the page and the services; both must outlive it.
  WizardGeneration(const ToolPage& page, UiServices& ui, WizardGenerationPaths paths);

  // Connects the CNC type list, the generation and the temporary files to the
  // controller's hooks.
  void installHooks(WizardHooks& hooks);

  // Lists the post configurations and fills the CNC type list with them; each
  // entry's item data is its position in postConfigurations().
  void fillCncTypes();
  // Generates the NC program of the current job into the NC code field. After
  // a failure (already shown) the field is empty; gives false.
  bool generate();

  // Every input of the toolpath, read from the wizard as it stands.
  DerivedJob deriveJob() const;
  // The setup sheet of the last generation and the NC code field.
  SetupSheet setupSheet() const;

  const std::vector<PostConfiguration>& postConfigurations() const { return posts_; }
  GenerationDriver& driver() { return driver_; }
  const GenerationDriver& driver() const { return driver_; }

 private:
  GenerationSteps generationSteps();
  // The configuration kept with the chosen CNC type; empty without a choice.
  std::string chosenPostFile() const;

  ToolPage page_;
  UiServices& ui_;
  WizardGenerationPaths paths_;
  // The configurations are read from the moment the wizard is assembled, on
  // a thread of their own: the catalogue is loaded meanwhile, and the two
  // share nothing.
  std::future<std::vector<PostConfiguration>> postsBeingRead_;
  std::vector<PostConfiguration> posts_;
  GenerationDriver driver_;
};
