#include "wizard/wizard_generation.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <future>
#include <iterator>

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
#include "output/control_dialect.h"
#include "output/program_name_check.h"
#include "output/read_back_text.h"
#include "output/toolpath_picture.h"
#include "output/written_program_name.h"
#include "thread/thread_dimensions.h"
#include "toolpath/hole_depth.h"
#include "toolpath/parameter_derivation.h"
#include "toolpath/thread_mill_toolpath.h"
#include "util/units.h"
#include "wizard/wizard_toolpath_inputs.h"

namespace {

double numberIn(const FormModel& form, int id) {
  return fieldValue(form, id, false, false);
}

// A shipped picture is a few kilobytes; anything near this is not one.
constexpr std::uintmax_t kMaximumSheetImageBytes = 1 << 20;

// The picture's bytes, or none when the file is missing, unreadable or too
// large: the sheet is complete without it.
SheetImage readSheetImage(const std::filesystem::path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (error || size > kMaximumSheetImageBytes) {
    return {};
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    return {};
  }
  return {"image/png",
          std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())};
}

// A minimum is rounded up to the shown resolution, never down: a hole drilled
// to the shown depth is deep enough.
std::string depthText(double millimetres, bool metricTool) {
  const double perMillimetre = metricTool ? 100.0 : 10000.0 / kMillimetresPerInch;
  const double roundedUp = std::ceil(millimetres * perMillimetre - 1e-6) / perMillimetre;
  return formatToolLength(roundedUp, false, metricTool);
}

// A length in the unit of the program, where the control reads it.
std::string programLengthText(double millimetres, bool metricOutput) {
  return metricOutput ? formatNumber(millimetres, false, 3) + " mm"
                      : formatNumber(millimetres / kMillimetresPerInch, false, 4) + " in";
}

}  // namespace

WizardGeneration::WizardGeneration(const ToolPage& page, UiServices& ui,
                                   WizardGenerationPaths paths)
    : page_(page),
      ui_(ui),
      paths_(std::move(paths)),
      postsBeingRead_(std::async(std::launch::async | std::launch::deferred, listPostConfigurations,
                                 paths_.postFolder)),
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
  hooks.programDialect = [this] {
    const std::string post = chosenPostFile();
    return post.empty() ? ProgramDialect::Fanuc : controlProgramDialect(post);
  };
  hooks.deleteTemporaryFiles = [this] { driver_.deleteTemporaryFiles(); };
}

void WizardGeneration::fillCncTypes() {
  // The first list comes from the reading begun at assembly; a later call
  // reads the folder again.
  posts_ =
      postsBeingRead_.valid() ? postsBeingRead_.get() : listPostConfigurations(paths_.postFolder);
  page_.thread.form.clearEntries(ctl::kCncType);
  for (std::size_t i = 0; i < posts_.size(); ++i) {
    page_.thread.form.addEntry(ctl::kCncType, posts_[i].description, static_cast<std::int64_t>(i));
  }
}

bool WizardGeneration::generate() {
  GenerationResult result = driver_.generate(ui_.shiftKeyDown());
  // After a failure the field holds nothing: a program of an earlier job must
  // never pass for this one's.
  FormModel& form = page_.thread.form;
  form.setText(ctl::kNcCode, result.succeeded ? result.ncCode : std::string());
  const readback::ReadBackReport& readBack = driver_.readBack();
  const std::string summary = result.succeeded ? readBackSummary(readBack) : std::string();
  form.setText(ctl::kReadBackNote, summary);
  // A program that does not follow its toolpath must not go unnoticed under
  // the code: the warning is also shown in a box.
  if (result.succeeded && readBackWarns(readBack)) {
    ui_.showError(translateText("Warning"), summary);
  }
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
  sheet.ncCode = form.text(ctl::kNcCode);
  if (!sheet.ncCode.empty()) {
    sheet.readBack = readBackSummary(driver_.readBack());
    sheet.readBackWarns = readBackWarns(driver_.readBack());
  }
  // The operator finds the program on the control by the name it gives
  // itself; a control whose program names none keeps the typed name.
  sheet.programName = writtenProgramName(sheet.ncCode);
  if (sheet.programName.empty()) {
    sheet.programName = trimmed(form.text(ctl::kProgramName));
  }
  sheet.threadType = form.chosenEntryText(ctl::kThreadType);
  sheet.diameter = formatToolLength(page_.thread.spec.nominal_diameter_mm, false, metricTool);
  sheet.pitch = form.chosenEntryText(ctl::kPitch);
  sheet.external = parameters.external;
  sheet.internalExternal = form.chosenEntryText(ctl::kInternalExternal);
  sheet.hand = form.chosenEntryText(ctl::kHand);
  sheet.threadLength = formatToolLength(parameters.depth, false, metricTool);
  // The field holds inches for an inch threadmill ("0.4252 in"): read as
  // millimetres it would shrink by 25.4 on the sheet.
  sheet.drillHole =
      formatToolLength(fieldValue(form, ctl::kDrillHole, false, true), false, metricTool);
  sheet.productName = tool.product_name;
  sheet.bodyName = tool.body_name;
  sheet.insertOrEdp = tool.body_indexable ? tool.insert_name : tool.edp_number;
  sheet.toolDiameterMm = tool.dc;

  sheet.cuttingSpeed = numberIn(form, ctl::kCuttingSpeed);
  sheet.feedPerTooth = numberIn(form, ctl::kFeedPerTooth);
  sheet.stairs = parameters.toolRows > 0.0;
  sheet.climbConventional = form.chosenEntryText(ctl::kClimbConventional);
  sheet.passCountEntry = form.chosenEntryText(ctl::kPassCount);
  sheet.passCount = parameters.passCount;
  for (std::size_t pass = 0; pass < sheet.passPercent.size(); ++pass) {
    sheet.passPercent[pass] = parameters.passPercent[pass];
  }
  sheet.cncType = form.chosenEntryText(ctl::kCncType);
  sheet.radiusCompensation = form.choice(ctl::kRadiusCompensation) > 0;
  sheet.cycleTimeSeconds = driver_.cycleTime();
  sheet.material = form.chosenEntryText(ctl::kMaterial);

  sheet.gaugeTool = tool.gauge_diameter > 0.0;
  sheet.className = form.chosenEntryText(ctl::kClass);
  sheet.fitPercent = numberIn(form, parameters.external ? ctl::kFitExternal : ctl::kFitInternal);
  sheet.commentRprg = parameters.commentRprg;
  sheet.classOnlyInComment = !parameters.external && !parameters.radiusCompensation;

  if (driver_.deepestZ()) {
    const double deepestZ = *driver_.deepestZ();
    if (parameters.external) {
      sheet.minimumFreeStudLength =
          depthText(minimumFreeStudLength(parameters, deepestZ), metricTool);
    } else {
      sheet.minimumHoleDepth = depthText(minimumHoleDepth(parameters, deepestZ), metricTool);
    }
  }
  // With compensation the control offsets the contour by its D register: the
  // RPRG entered there makes the thread of the chosen fit.
  if (parameters.radiusCompensation && parameters.commentRprg > 0.0) {
    sheet.offsetWord = "D" + std::to_string(parameters.diameterOffset);
    sheet.offsetValue = programLengthText(parameters.commentRprg, parameters.metricOutput);
    sheet.toolRadius = programLengthText(tool.dc / 2.0, parameters.metricOutput);
  }

  if (driver_.picture().helixRuns > 0) {
    ToolpathPicture picture = driver_.picture();
    picture.top.title = translateText8(picture.top.title);
    picture.side.title = translateText8(picture.side.title);
    sheet.toolpathSvg = pictureSvg(picture);
  }
  if (!paths_.picturesFolder.empty()) {
    sheet.topLogo = readSheetImage(paths_.picturesFolder / "setup_sheet_top.png");
    sheet.bottomLogo = readSheetImage(paths_.picturesFolder / "setup_sheet_bottom.png");
  }
  return sheet;
}
