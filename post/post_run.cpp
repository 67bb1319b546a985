#include "post/post_run.h"

#include <filesystem>
#include <fstream>
#include <new>

#include "post/command_line.h"
#include "post/configuration.h"
#include "post/configuration_files.h"
#include "post/nci_input.h"
#include "post/nci_translator.h"
#include "post/output_files.h"
#include "post/post_error.h"
#include "post/run_guard.h"

namespace post {

std::string postProgram(const std::string& configurationPath, const std::string& nciPath,
                        bool metric, const std::string& programName,
                        const std::string& programComment) {
  const std::filesystem::path path(configurationPath);
  Configuration configuration(readConfigurationFile(configurationPath), path.filename().string(),
                              path.parent_path(), metric);
  NciTranslator translator(configuration, ProgramInfo{programName, programComment, metric});
  readNciFile(nciPath, translator);
  translator.finish();
  return configuration.program();
}

namespace {

void writeLog(const std::string& outputPath, const std::string& text) {
  std::ofstream log(logPathFor(outputPath), std::ios::binary | std::ios::trunc);
  log << text << '\n';
}

}  // namespace

int runPost(const std::vector<std::string>& arguments, std::string& errorText) {
  PostRequest request;
  try {
    request = parseCommandLine(arguments);
  } catch (const PostError& error) {
    errorText = std::string("post: ") + error.what() + "\n" + usageText();
    return kExitUsage;
  }
  // Armed before the configuration is read and disarmed only after the log is written, so
  // even the state's closing after a failure runs under the limits.
  const RunGuard guard(logPathFor(request.outputPath), temporaryPathFor(request.outputPath));
  try {
    const std::string program =
        postProgram(request.configurationPath, request.nciPath, request.metric, request.programName,
                    request.programComment);
    writeFileAtomically(request.outputPath, program, request.syncOutput);
    writeLog(request.outputPath, "posted with " + request.configurationPath);
    return kExitSuccess;
  } catch (const PostError& error) {
    errorText = std::string("post: ") + error.what() + "\n";
    writeLog(request.outputPath, std::string("error: ") + error.what());
    return kExitFailure;
  } catch (const std::bad_alloc&) {
    errorText = "post: post ran out of memory\n";
    writeLog(request.outputPath, "error: post ran out of memory");
    return kExitFailure;
  } catch (const std::exception& error) {
    errorText = std::string("post: unexpected failure: ") + error.what() + "\n";
    writeLog(request.outputPath, std::string("error: unexpected failure: ") + error.what());
    return kExitFailure;
  }
}

}  // namespace post
