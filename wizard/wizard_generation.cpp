#include "wizard/wizard_generation.h"

#include "app/control_ids.h"
#include "app/field_reading.h"
#include "app/form_model.h"
#include "app/language.h"
#include "app/text_case.h"
#include "app/ui_services.h"
#include "app/value_text.h"
#include "app/wizard_hooks.h"
#include "app/wizard_state.h"
#include "catalogue/tool_record.h"
#include "output/control_compensation.h"
#include "output/program_name_check.h"
#include "output/toolpath_picture.h"
#include "thread/thread_dimensions.h"
#include "toolpath/parameter_derivation.h"
#include "toolpath/thread_mill_toolpath.h"
#include "wizard/wizard_toolpath_inputs.h"

namespace {

double numberIn(const FormModel& form, int id) {
  return fieldValue(form, id, false, false);
}

}  // namespace

WizardGeneration::WizardGeneration(const ToolPage& page, UiServices& ui,
                                   WizardGenerationPaths paths)
    : page_(page),
      ui_(ui),
      paths_(std::move(paths)),
      driver_(ui, generationSteps(), paths_.temporaryRoot) {}

GenerationSteps WizardGeneration::generationSteps() {
  GenerationSteps steps;
  steps.deriveJob = [this] { return deriveJob(); };
  steps.emitToolpath = [this](const ToolpathParameters& parameters, util::NCStream& sink) {
    const ToolpathResult result = generateToolpath(parameters, sink);
    if (!result.succeeded()) {
      ui_.showError(translateText("Error"), translateText(result.message()));
    }
    return result.succeeded();
  };
  steps.runPost = [this](const PostCommand& command) {
    return runPostProcessor(paths_.postProgram, command);
  };
  return steps;
}

void WizardGeneration::installHooks(WizardHooks& hooks) {
  hooks.fillCncTypes = [this] { fillCncTypes(); };
  hooks.generate = [this] { generate(); };
  hooks.checkProgramName = [this] {
    const std::string post = chosenPostFile();
    return post.empty() ? std::string()
                        : programNameRefusal(post, page_.thread.form.text(ctl::kProgramName));
  };
  hooks.compensationRefusal = [this] {
    const std::string post = chosenPostFile();
    return post.empty() ? std::string() : compensationRefusal(post);
  };
  hooks.controlOffsetNumbers = [this] {
    const std::string post = chosenPostFile();
    return post.empty() ? ControlOffsetNumbers{} : controlOffsetNumbers(post);
  };
  hooks.deleteTemporaryFiles = [this] { driver_.deleteTemporaryFiles(); };
}

void WizardGeneration::fillCncTypes() {
  posts_ = listPostConfigurations(paths_.postFolder);
  page_.thread.form.clearEntries(ctl::kCncType);
  for (std::size_t i = 0; i < posts_.size(); ++i) {
    page_.thread.form.addEntry(ctl::kCncType, posts_[i].description, static_cast<std::int64_t>(i));
  }
}

bool WizardGeneration::generate() {
  GenerationResult result = driver_.generate(ui_.shiftKeyDown());
  // After a failure the field holds nothing: a program of an earlier job must
  // never pass for this one's.
  page_.thread.form.setText(ctl::kNcCode, result.succeeded ? result.ncCode : std::string());
  return result.succeeded;
}

std::string WizardGeneration::chosenPostFile() const {
  const FormModel& form = page_.thread.form;
  if (form.choice(ctl::kCncType) < 0) {
    return {};
  }
  const auto post = static_cast<std::size_t>(form.choiceData(ctl::kCncType));
  return post < posts_.size() ? posts_[post].file.string() : std::string();
}

DerivedJob WizardGeneration::deriveJob() const {
  DerivedJob job;
  job.parameters = deriveToolpathParameters(readToolpathInputs(page_, chosenPostFile()));
  job.threadInfo = readThreadInfoSource(page_);
  return job;
}

SetupSheet WizardGeneration::setupSheet() const {
  const FormModel& form = page_.thread.form;
  const ToolRecord& tool = page_.thread.catalogue.tools.at(page_.thread.wizard.selectedThreadmill);
  const ToolpathParameters& parameters = driver_.parameters();
  const bool metricTool = tool.is_metric;

  SetupSheet sheet;
  sheet.programName = trimmed(form.text(ctl::kProgramName));
  sheet.threadType = form.chosenEntryText(ctl::kThreadType);
  sheet.diameter = formatToolLength(page_.thread.spec.nominal_diameter_mm, !metricTool, metricTool);
  sheet.pitch = form.chosenEntryText(ctl::kPitch);
  sheet.internalExternal = form.chosenEntryText(ctl::kInternalExternal);
  sheet.hand = form.chosenEntryText(ctl::kHand);
  sheet.threadLength = formatToolLength(parameters.depth, false, metricTool);
  sheet.drillHole = formatToolLength(numberIn(form, ctl::kDrillHole), true, metricTool);
  sheet.productName = tool.product_name;
  sheet.bodyName = tool.body_name;
  sheet.insertOrEdp = tool.body_indexable ? tool.insert_name : tool.edp_number;
  sheet.toolDiameterMm = tool.dc;

  sheet.cuttingSpeed = numberIn(form, ctl::kCuttingSpeed);
  sheet.feedPerTooth = numberIn(form, ctl::kFeedPerTooth);
  sheet.passType = form.chosenEntryText(ctl::kPassType);
  sheet.climbConventional = form.chosenEntryText(ctl::kClimbConventional);
  sheet.passCountEntry = form.chosenEntryText(ctl::kPassCount);
  sheet.passCount = parameters.passCount;
  for (std::size_t pass = 0; pass < sheet.passPercent.size(); ++pass) {
    sheet.passPercent[pass] = parameters.passPercent[pass];
  }
  sheet.cncType = form.chosenEntryText(ctl::kCncType);
  sheet.radiusCompensation = form.choice(ctl::kRadiusCompensation) > 0;
  sheet.cycleTimeSeconds = driver_.cycleTime();

  sheet.gaugeTool = tool.gauge_diameter > 0.0;
  sheet.className = form.chosenEntryText(ctl::kClass);
  sheet.fitPercent = numberIn(form, parameters.external ? ctl::kFitExternal : ctl::kFitInternal);
  sheet.commentRprg = parameters.commentRprg;
  sheet.classOnlyInComment = !parameters.external && !parameters.radiusCompensation;
  sheet.ncCode = form.text(ctl::kNcCode);
  if (driver_.picture().helixRuns > 0) {
    sheet.toolpathSvg = pictureSvg(driver_.picture());
  }
  return sheet;
}
