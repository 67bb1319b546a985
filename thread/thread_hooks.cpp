#include "thread/thread_hooks.h"

#include "app/wizard_hooks.h"
#include "app/wizard_state.h"
#include "catalogue/tool_record.h"
#include "thread/compensation.h"
#include "thread/thread_computation.h"
#include "thread/thread_dimensions.h"
#include "thread/thread_lists.h"

void installThreadHooks(WizardHooks& hooks, const ThreadPage& page) {
  hooks.rebuildThreadTypeLists = [page] { fillDiameterList(page); };
  hooks.rebuildPitchList = [page] { fillPitchList(page); };
  hooks.computeThread = [page] { computeThread(page); };
  hooks.reshowThreadLength = [page] { readThreadLength(page); };
  hooks.threadDiameterMm = [page] { return page.spec.nominal_diameter_mm; };
  hooks.computeRprg = [page] {
    return computeRprg(page.form, page.catalogue.tools.at(page.wizard.selectedThreadmill),
                       page.spec);
  };
  hooks.selectedToolIsMetric = [page] {
    return page.catalogue.tools.at(page.wizard.selectedThreadmill).is_metric;
  };
}
