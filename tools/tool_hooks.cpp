#include "tools/tool_hooks.h"

#include "app/wizard_hooks.h"
#include "tools/cutting_conditions.h"
#include "tools/threadmill_list.h"

void installToolHooks(WizardHooks& hooks, const ToolPage& page) {
  hooks.fillThreadmillList = [page] { fillThreadmillList(page); };
  hooks.showThreadmillPictures = [page] { threadmillRowChanged(page); };
  hooks.rebuildMaterialList = [page] { rebuildMaterialList(page); };
  hooks.computeCuttingData = [page] { computeCuttingData(page); };
  // A change of the number of passes changes which pass fields show.
  hooks.computePassData = [page] { computeCuttingData(page); };
}
