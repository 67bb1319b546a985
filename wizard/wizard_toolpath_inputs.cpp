#include "wizard/wizard_toolpath_inputs.h"

#include <algorithm>

#include "app/control_ids.h"
#include "app/field_reading.h"
#include "app/form_model.h"
#include "app/ui_services.h"
#include "app/wizard_state.h"
#include "thread/compensation.h"
#include "thread/thread_computation.h"
#include "thread/thread_dimensions.h"
#include "toolpath/parameter_derivation.h"

namespace {

double number(const FormModel& form, int id) {
  return fieldValue(form, id, false, false);
}

// List choices read as their position; a list without a choice reads 0.
int position(const FormModel& form, int id) {
  return std::max(0, form.choice(id));
}

const ToolRecord& selectedThreadmill(const ToolPage& page) {
  return page.thread.catalogue.tools.at(page.thread.wizard.selectedThreadmill);
}

}  // namespace

ToolpathInputs readToolpathInputs(const ToolPage& page, const std::string& postFile) {
  const FormModel& form = page.thread.form;
  ToolpathInputs in;

  // The length first: reading it recomputes the thread the rest relies on.
  in.thread.length = readThreadLength(page.thread);
  in.tool = selectedThreadmill(page);
  const ThreadSpec& spec = page.thread.spec;
  in.thread.internal = threadIsInternal(form, in.tool);
  in.thread.nominalDiameter = spec.nominal_diameter_mm;
  in.thread.compensationRadius = computeRprg(form, in.tool, spec);
  in.thread.gaugeDiameter = spec.gauge_diameter;
  in.thread.gaugeFinishDiameter = spec.gauge_finish_diameter;
  in.thread.extLength = spec.ext_length;
  in.thread.gaugeLength = spec.gauge_length;

  WizardToolpathValues& w = in.wizard;
  w.internalExternal = position(form, ctl::kInternalExternal);
  w.rightLeftHand = position(form, ctl::kHand);
  w.upcutDowncut = position(form, ctl::kClimbConventional);
  w.passType = position(form, ctl::kPassType);
  w.passes = position(form, ctl::kPassCount);
  w.drillHoleSize = fieldValue(form, ctl::kDrillHole, false, true);
  w.passPercent1 = number(form, ctl::kPass1);
  w.passPercent2 = number(form, ctl::kPass2);
  w.passPercent3 = number(form, ctl::kPass3);
  w.feedRate = number(form, ctl::kHiddenFeedRate);
  w.spindleSpeed = number(form, ctl::kHiddenSpeed);
  w.inchMetric = position(form, ctl::kUnit);
  w.positionX = number(form, ctl::kPositionX);
  w.positionY = number(form, ctl::kPositionY);
  w.positionZ = number(form, ctl::kPositionZ);
  w.toolNumber = number(form, ctl::kToolNumber);
  w.lengthOffset = number(form, ctl::kLengthOffset);
  w.diameterOffset = number(form, ctl::kDiameterOffset);
  w.radiusCompensationSelect = position(form, ctl::kRadiusCompensation);
  w.postFile = postFile;
  w.postName = form.chosenEntryText(ctl::kCncType);
  w.programName = form.text(ctl::kProgramName);

  in.cutting.cuttingSpeed = page.cutting.cutting_speed;
  in.cutting.feedPerTooth = page.cutting.feed_per_tooth;
  return in;
}

ThreadInfoSource readThreadInfoSource(const ToolPage& page) {
  const ToolTable& tools = page.thread.catalogue.tools;
  const ToolRecord& tool = selectedThreadmill(page);
  ThreadInfoSource source;
  source.threadLabel = tools.at(page.thread.spec.thread_tool).size_label;
  source.toolBodyName = tool.body_name;
  source.toolProductName = tool.product_name;
  source.toolFlutes = tool.flutes;
  source.metricTool = tool.is_metric;
  return source;
}
