#include "post_runner.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

std::string shellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

}  // namespace

namespace {

PostResult filesLeft(const std::filesystem::path& output, int exitCode) {
  PostResult result;
  result.exitCode = exitCode;
  result.outputExists = std::filesystem::exists(output);
  if (result.outputExists) {
    result.output = readText(output);
  }
  std::filesystem::path log = output;
  log.replace_extension(".LOG");
  if (std::filesystem::exists(log)) {
    result.log = readText(log);
  }
  return result;
}

}  // namespace

BoundedPostResult runPostProgramBounded(const std::vector<std::string>& arguments,
                                        const std::filesystem::path& output, int killAfterSeconds) {
  // stderr goes to a file beside the test's folder, not into it.
  const std::filesystem::path errorFile =
      output.parent_path().string() + ".stderr-" + std::to_string(::getpid());
  const std::string program = std::string(VH_DIST_DIR) + "/post";
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& argument : arguments) {
    argv.push_back(const_cast<char*>(argument.c_str()));
  }
  argv.push_back(nullptr);

  const auto start = std::chrono::steady_clock::now();
  const pid_t child = ::fork();
  if (child == 0) {
    const int error = ::open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(error, STDERR_FILENO);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  BoundedPostResult result;
  if (child < 0) {
    ADD_FAILURE() << "cannot start post";
    return result;
  }
  int status = 0;
  rusage usage{};
  while (::wait4(child, &status, WNOHANG, &usage) == 0) {
    if (std::chrono::steady_clock::now() - start > std::chrono::seconds(killAfterSeconds)) {
      ::kill(child, SIGKILL);
      ::wait4(child, &status, 0, &usage);
      result.killedByTheTest = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  result.peakMemoryKiB = usage.ru_maxrss;
  result.files = filesLeft(output, WIFEXITED(status) ? WEXITSTATUS(status) : -1);
  result.errorText = readText(errorFile);
  std::filesystem::remove(errorFile);
  return result;
}

PostResult runPostProgram(const std::vector<std::string>& arguments,
                          const std::filesystem::path& output) {
  std::string command = shellQuoted(std::string(VH_DIST_DIR) + "/post");
  for (const std::string& argument : arguments) {
    command += " " + shellQuoted(argument);
  }
  command += " 2>/dev/null";
  const int status = std::system(command.c_str());
  return filesLeft(output, WIFEXITED(status) ? WEXITSTATUS(status) : -1);
}

ScratchFolder::ScratchFolder() {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(test->test_suite_name()) + "_" + test->name();
  std::replace(name.begin(), name.end(), '/', '_');
  path_ = std::filesystem::temp_directory_path() /
          ("vh-post-" + std::to_string(::getpid()) + "-" + name);
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
  if (std::getenv("VH_KEEP_TEST_FILES") != nullptr) {
    return;  // left for a look at what post wrote
  }
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path configurationFolder() {
  return std::filesystem::path(VH_DIST_DIR) / "Post";
}

std::vector<std::filesystem::path> allConfigurations() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(configurationFolder())) {
    if (entry.path().extension() == ".cps") {
      files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::string readText(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

void writeText(const std::filesystem::path& file, const std::string& text) {
  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  stream << text;
}
