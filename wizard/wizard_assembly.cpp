#include "wizard/wizard_assembly.h"

#include "catalogue/load_catalogues.h"
#include "catalogue/tool_record.h"
#include "thread/thread_dimensions.h"
#include "thread/thread_hooks.h"
#include "tools/tool_hooks.h"

WizardAssembly::WizardAssembly(UiServices& ui, SettingsStore& store,
                               CatalogueFolders catalogueFolders, WizardGenerationPaths paths)
    : ui_(ui),
      catalogueFolders_(std::move(catalogueFolders)),
      controller_(form_, ui, store),
      threadPage_{form_, controller_.state(), processCatalogue(), processThreadSpec(),
                  processThreadMemory()},
      toolPage_{threadPage_, ui, processCuttingData(), processToolPageMemory()},
      generation_(toolPage_, ui, std::move(paths)) {
  WizardHooks& hooks = controller_.hooks();
  installThreadHooks(hooks, threadPage_);
  installToolHooks(hooks, toolPage_);
  hooks.loadCatalogues = [this] { LoadCatalogues(ui_, catalogueFolders_); };
  generation_.installHooks(hooks);
}
