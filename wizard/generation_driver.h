#pragma once
// Turns the current job into NC code: derives the toolpath numbers, runs the
// toolpath once into the analysis for the cycle time and once into the NCI
// file, and hands that file to the post processor. One synchronous operation;
// every failure is shown once in an error box and gives an empty result.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "output/post_runner.h"
#include "output/temporary_files.h"
#include "output/toolpath_picture.h"
#include "readback/read_back.h"
#include "toolpath/thread_info_text.h"
#include "toolpath/toolpath_parameters.h"

class UiServices;

namespace util {
class NCStream;
}  // namespace util

// What one generation works from, as derived from the wizard at its start.
struct DerivedJob {
  ToolpathParameters parameters;
  ThreadInfoSource threadInfo;
};

struct GenerationSteps {
  // Derives the toolpath numbers from the current wizard fields.
  std::function<DerivedJob()> deriveJob;
  // Emits the whole toolpath into `sink` through a new NC cycle; false when
  // the toolpath fails, after showing why: the generation adds no message.
  std::function<bool(const ToolpathParameters&, util::NCStream& sink)> emitToolpath;
  // Runs the post processor; by default the `post` program beside this one.
  std::function<PostOutcome(const PostCommand&)> runPost;
};

struct GenerationResult {
  bool succeeded = false;
  std::string ncCode;  // empty after any failure
};

// The cycle time in whole seconds of a machining time in minutes: rounded up
// from half a second, and never below one second.
double cycleTimeSeconds(double minutes);

class GenerationDriver {
 public:
  GenerationDriver(UiServices& ui, GenerationSteps steps,
                   std::filesystem::path temporaryRoot = userTemporaryFolder());
  ~GenerationDriver();
  GenerationDriver(const GenerationDriver&) = delete;
  GenerationDriver& operator=(const GenerationDriver&) = delete;

  // With showThreadInfo the "Thread Info" text is shown before any file is
  // written; generation goes on when it is closed.
  GenerationResult generate(bool showThreadInfo);

  // The names in use, once a generation has made them.
  const std::optional<TemporaryFiles>& temporaryFiles() const { return files_; }
  // Deletes the files of the last generation and their folder; the next
  // generation makes new names.
  void deleteTemporaryFiles();

  // Of the last generation that got that far.
  double cycleTime() const { return cycleTime_; }
  // The tool centre's path drawn against the thread; empty before the first
  // generation and after a failed one.
  const ToolpathPicture& picture() const { return picture_; }
  // The deepest Z the programmed point of the tool reaches, in millimetres;
  // none before the first toolpath and after one that failed.
  std::optional<double> deepestZ() const { return deepestZ_; }
  const ToolpathParameters& parameters() const { return job_.parameters; }
  // The posted program read back and compared with the toolpath; not read
  // before the first generation and after a failed one.
  const readback::ReadBackReport& readBack() const { return readBack_; }

 private:
  GenerationResult fail(const char* message);

  UiServices& ui_;
  GenerationSteps steps_;
  std::filesystem::path temporaryRoot_;
  std::optional<TemporaryFiles> files_;
  DerivedJob job_;
  double cycleTime_ = 0.0;
  ToolpathPicture picture_;
  std::vector<readback::ToolMove> plannedPath_;
  readback::ReadBackReport readBack_;
  std::optional<double> deepestZ_;
};
