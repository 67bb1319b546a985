#include "tools/tool_hooks.h"

#include "app/wizard_hooks.h"
#include "catalogue/load_catalogues.h"
#include "tools/cutting_conditions.h"
#include "tools/threadmill_list.h"

void installToolHooks(WizardHooks& hooks, const ToolPage& page) {
  hooks.loadCatalogues = [page] {
    showCatalogueMessages(page.ui, loadCatalogueFolder(programFolder(), page.thread.catalogue));
  };
  hooks.fillThreadmillList = [page] { fillThreadmillList(page); };
  hooks.showThreadmillPictures = [page] { threadmillRowChanged(page); };
  hooks.rebuildMaterialList = [page] { rebuildMaterialList(page); };
  hooks.computeCuttingData = [page] { computeCuttingData(page); };
  // A change of the number of passes changes which pass fields show.
  hooks.computePassData = [page] { computeCuttingData(page); };
}
