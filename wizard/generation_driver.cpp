#include "wizard/generation_driver.h"

#include <cmath>
#include <future>

#include "app/language.h"
#include "app/ui_services.h"
#include "catalogue/load_catalogues.h"
#include "output/picture_moves.h"
#include "output/post_configurations.h"
#include "postconfig/arc_feed_declaration.h"
#include "readback/planned_path_recorder.h"
#include "toolpath/job_run.h"
#include "util/compact_nci_writer.h"
#include "util/exception.h"
#include "util/handle_output_stream.h"
#include "util/nc_analyze.h"
#include "util/output_stream.h"

namespace {

// What the picture draws the toolpath against: the thread, the drilled hole or
// stock, the tool.
ThreadOutline threadOutline(const ToolpathParameters& p) {
  ThreadOutline o;
  o.axis = {p.positionX, p.positionY, 0.0};
  o.top = p.top;
  o.length = p.depth;
  o.finishDiameter = p.finishDiameter;
  o.materialDiameter = p.startDiameter;
  o.toolDiameter = p.toolDiameter;
  return o;
}

// What the reader must know of the control to run the program as it would.
readback::ReadBackControl readBackControl(const ToolpathParameters& p) {
  readback::ReadBackControl control;
  control.toolRadiusMm = p.radiusCompensation ? p.toolRadius : 0.0;
  if (const auto text = readConfigurationText(p.postFile)) {
    control.compositeArcFeed = postconfig::declaresCompositeArcFeed(*text);
  }
  return control;
}

PostOutcome runInstalledPost(const PostCommand& command) {
  return runPostProcessor(programFolder() / "post", command);
}

// The NCI file is a temporary that the post processor reads right away on
// this machine, from the system's cache: forcing it onto the disk first
// would only make every generation wait for the disk.
class UnsyncedStream : public util::FilterOutputStream {
 public:
  using FilterOutputStream::FilterOutputStream;
  void flush() override {}
};

}  // namespace

double cycleTimeSeconds(double minutes) {
  return std::floor(minutes * 60.0 + 1.5);
}

GenerationDriver::GenerationDriver(UiServices& ui, GenerationSteps steps,
                                   std::filesystem::path temporaryRoot)
    : ui_(ui), steps_(std::move(steps)), temporaryRoot_(std::move(temporaryRoot)) {
  if (!steps_.runPost) {
    steps_.runPost = runInstalledPost;
  }
}

GenerationDriver::~GenerationDriver() {
  deleteTemporaryFiles();
}

void GenerationDriver::deleteTemporaryFiles() {
  if (files_) {
    removeTemporaryFiles(*files_);
    files_.reset();
  }
}

GenerationResult GenerationDriver::fail(const char* message) {
  ui_.showError(translateText("Error"), translateText(message));
  return {};
}

GenerationResult GenerationDriver::generate(bool showThreadInfo) {
  if (files_ && !std::filesystem::is_directory(files_->folder)) {
    files_.reset();
  }
  if (!files_) {
    files_ = makeTemporaryFiles(temporaryRoot_);
    if (!files_) {
      return fail("Unable to create temporary file!");
    }
  }
  deleteTemporaryFileSet(*files_);

  job_ = steps_.deriveJob();
  if (showThreadInfo) {
    ui_.showInformationTable(translateText(kThreadInfoTitle),
                             buildThreadInfo(job_.parameters, job_.threadInfo));
  }

  try {
    util::FileOutputStream nciFile(files_->nciFile);
    UnsyncedStream unsynced(&nciFile);
    util::CompactNCIWriter writer(&unsynced);
    NCAnalyze analysis;

    // The analysis measures the tool's own path, the moves that switch radius
    // compensation on and off included; the NCI file gets the contour the
    // control offsets.
    ToolpathParameters analysed = job_.parameters;
    analysed.toolCentreMoves = true;
    readback::PlannedPathRecorder planned;
    picture_ = {};
    readBack_ = {};
    deepestZ_.reset();
    if (!runJobInto(analysis, analysed, steps_.emitToolpath) ||
        !runJobInto(writer, job_.parameters, steps_.emitToolpath) ||
        !runJobInto(planned, analysed, steps_.emitToolpath)) {
      nciFile.close();
      // The toolpath has shown why; one failure gets one message.
      return {};
    }
    cycleTime_ = cycleTimeSeconds(analysis.totalTime);
    plannedPath_ = planned.moves();
    nciFile.close();
  } catch (const util::Exception&) {
    return fail("Error setting up post processor!");
  } catch (const std::exception&) {
    return fail("Error setting up post processor!");
  }

  // The picture needs only the planned path, so it is drawn while the post
  // processor runs.
  std::future<void> drawing = std::async(std::launch::async | std::launch::deferred, [this] {
    const std::vector<PictureMove> drawn = pictureMoves(plannedPath_);
    picture_ = drawToolpath(drawn, threadOutline(job_.parameters));
    deepestZ_ = ::deepestZ(drawn);
  });
  PostCommand command;
  command.metricOutput = job_.parameters.metricOutput;
  command.programName = job_.parameters.programName;
  command.programComment = job_.parameters.programComment;
  command.configurationFile = job_.parameters.postFile;
  command.nciFile = files_->nciFile;
  command.ncFile = files_->ncFile;
  PostOutcome outcome = steps_.runPost(command);
  drawing.get();
  if (!outcome.succeeded()) {
    ui_.showError(translateText("Error"), postFailureMessage(outcome));
    return {};
  }
  readBack_ = readback::readBack(outcome.text, readBackControl(job_.parameters), plannedPath_);
  return {true, std::move(outcome.text)};
}
