// Each case runs in a child process, since the signal ends the process.

#include "output/termination_cleanup.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "scratch_folder.h"

namespace {

constexpr int kSurvived = 7;

// Two open sets with all three files written and one set already removed.
void makeOpenSets(const std::filesystem::path& root) {
  for (int open = 0; open < 2; ++open) {
    const auto files = makeTemporaryFiles(root);
    if (!files) {
      _exit(1);
    }
    for (const auto& file : {files->nciFile, files->ncFile, files->logFile}) {
      std::ofstream(file) << "data";
    }
  }
  const auto removed = makeTemporaryFiles(root);
  if (!removed) {
    _exit(1);
  }
  removeTemporaryFiles(*removed);
}

int runChild(const std::filesystem::path& root, int signalNumber, bool ignoredAtStart) {
  const pid_t child = fork();
  if (child == 0) {
    if (ignoredAtStart) {
      signal(signalNumber, SIG_IGN);
    }
    removeTemporaryFilesOnTermination();
    makeOpenSets(root);
    raise(signalNumber);
    _exit(kSurvived);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) {
    ADD_FAILURE() << "no child process";
  }
  return status;
}

struct SignalCase {
  const char* name;
  int signalNumber;
};

class TerminationCleanup : public ::testing::TestWithParam<SignalCase> {};

TEST_P(TerminationCleanup, RemovesTheOpenFoldersAndEndsByTheSameSignal) {
  const ScratchFolder scratch;
  const int status = runChild(scratch.path(), GetParam().signalNumber, false);
  ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
  EXPECT_EQ(WTERMSIG(status), GetParam().signalNumber);
  EXPECT_TRUE(std::filesystem::is_empty(scratch.path()));
}

TEST_P(TerminationCleanup, ASignalIgnoredAtStartStaysIgnored) {
  const ScratchFolder scratch;
  const int status = runChild(scratch.path(), GetParam().signalNumber, true);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), kSurvived);
  EXPECT_FALSE(std::filesystem::is_empty(scratch.path()));
}

std::string signalCaseName(const ::testing::TestParamInfo<SignalCase>& info) {
  return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminationCleanup,
                         ::testing::Values(SignalCase{"Term", SIGTERM}, SignalCase{"Int", SIGINT},
                                           SignalCase{"Hangup", SIGHUP}),
                         signalCaseName);

}  // namespace
