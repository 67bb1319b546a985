#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Runs the built post program the way the wizard does and collects what it leaves.
struct PostResult {
  int exitCode = -1;
  bool outputExists = false;
  std::string output;
  std::string log;
};

PostResult runPostProgram(const std::vector<std::string>& arguments,
                          const std::filesystem::path& output);

// A run of post that the test ends itself if post does not: what it left, what it said on
// stderr, how long it took and the most memory it held.
struct BoundedPostResult {
  PostResult files;
  std::string errorText;
  bool killedByTheTest = false;
  double seconds = 0.0;
  // An upper bound of post's peak: Linux counts in it the size the test process had
  // when it forked.
  long peakMemoryKiB = 0;
};

BoundedPostResult runPostProgramBounded(const std::vector<std::string>& arguments,
                                        const std::filesystem::path& output, int killAfterSeconds);

// A fresh, empty folder for one test, removed when the test ends unless the environment
// sets VH_KEEP_TEST_FILES.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::filesystem::path configurationFolder();
std::vector<std::filesystem::path> allConfigurations();
std::string readText(const std::filesystem::path& file);
void writeText(const std::filesystem::path& file, const std::string& text);
