#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace post {

// Longest a whole run may take on the clock: well below the 11 s after which the wizard
// gives up on us and kills the process without a word.
inline constexpr int kRunWallSeconds = 8;

// Bounds one run of the post program from outside the configuration's reach: a watchdog
// thread ends the process when the run takes longer than kRunWallSeconds, the kernel ends
// it when it uses too much processor time, the address space is capped, and a Lua panic or
// an escaped C++ exception ends it too. Every one of these ends the process the same way:
// the reason on stderr and in the log, the temporary output removed, exit code 1. Only one
// guard may live at a time.
class RunGuard {
 public:
  RunGuard(const std::string& logPath, const std::string& temporaryOutputPath);
  ~RunGuard();
  RunGuard(const RunGuard&) = delete;
  RunGuard& operator=(const RunGuard&) = delete;

 private:
  void watch();

  std::mutex mutex_;
  std::condition_variable finished_;
  bool done_ = false;
  std::thread watchdog_;
};

// Ends the process at once with reason in the log of the current guard and on stderr;
// safe from a signal handler and from any thread. Without a guard only stderr gets it.
[[noreturn]] void abandonRun(const char* reason);

}  // namespace post
