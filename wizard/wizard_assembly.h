#pragma once
// The wizard without a window: the form model, the controller, the thread and
// threadmill pages and the generation, every computation connected to the
// controller's hooks. The window and the command line each build one, add what
// is their own and start it.

#include "app/form_model.h"
#include "app/wizard_controller.h"
#include "catalogue/load_catalogues.h"
#include "thread/thread_page.h"
#include "tools/tool_page.h"
#include "wizard/wizard_generation.h"

class SettingsStore;
class UiServices;

class WizardAssembly {
 public:
  // The services and the store must outlive the wizard. The catalogue files
  // are read from the folders.
  WizardAssembly(UiServices& ui, SettingsStore& store, CatalogueFolders catalogueFolders,
                 WizardGenerationPaths paths);
  // The hooks keep the address of this object.
  WizardAssembly(const WizardAssembly&) = delete;
  WizardAssembly& operator=(const WizardAssembly&) = delete;

  FormModel& form() { return form_; }
  const FormModel& form() const { return form_; }
  WizardController& controller() { return controller_; }
  const WizardController& controller() const { return controller_; }
  WizardGeneration& generation() { return generation_; }
  const WizardGeneration& generation() const { return generation_; }
  const ThreadPage& threadPage() const { return threadPage_; }
  const ToolPage& toolPage() const { return toolPage_; }

 private:
  UiServices& ui_;
  CatalogueFolders catalogueFolders_;
  FormModel form_;
  WizardController controller_;
  ThreadPage threadPage_;
  ToolPage toolPage_;
  WizardGeneration generation_;
};
