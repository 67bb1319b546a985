#include "post/run_guard.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <exception>
#include <new>
#include <string>

#include "post/post_run.h"

namespace post {
namespace {

// Processor time the run may use before the kernel steps in: the last resort when the
// watchdog thread itself cannot run. The hard limit kills without a word one second later.
constexpr rlim_t kCpuSeconds = kRunWallSeconds + 1;
// Room for the Lua heap, the program text, the NCI file and their copies, far below what
// a hostile configuration could otherwise take from the machine.
constexpr rlim_t kAddressSpaceBytes = rlim_t{1} << 30;

// Read by abandonRun, possibly from a signal handler: set before the limits are armed
// and left alone while they are.
std::string guardedLogPath;
std::string guardedTemporaryPath;
std::atomic<bool> guardActive{false};
std::atomic_flag abandoning = ATOMIC_FLAG_INIT;

void writeAll(int fd, const char* text) {
  std::size_t left = std::strlen(text);
  while (left > 0) {
    const ssize_t written = ::write(fd, text, left);
    if (written <= 0) {
      return;
    }
    text += written;
    left -= static_cast<std::size_t>(written);
  }
}

void onCpuLimit(int) {
  abandonRun(
      "the post run used more processor time than it may and was stopped "
      "(endless work in the configuration?)");
}

void onTerminate() {
  if (std::exception_ptr current = std::current_exception()) {
    try {
      std::rethrow_exception(current);
    } catch (const std::bad_alloc&) {
      abandonRun("post ran out of memory");
    } catch (...) {
    }
  }
  abandonRun("post failed unexpectedly");
}

// Address sanitizers reserve terabytes of shadow memory; a cap would stop them at start.
constexpr bool kAddressSpaceMayBeCapped =
#if defined(__SANITIZE_ADDRESS__)
    false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || \
    __has_feature(thread_sanitizer)
    false;
#else
    true;
#endif
#else
    true;
#endif

void lowerLimit(int resource, rlim_t soft, rlim_t hard) {
  rlimit limit{};
  if (::getrlimit(resource, &limit) != 0) {
    return;
  }
  if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < hard) {
    hard = limit.rlim_max;
  }
  limit.rlim_cur = soft < hard ? soft : hard;
  limit.rlim_max = hard;
  ::setrlimit(resource, &limit);
}

}  // namespace

void abandonRun(const char* reason) {
  if (abandoning.test_and_set()) {
    // Another thread is already ending the process with its own reason.
    for (;;) {
      ::pause();
    }
  }
  writeAll(STDERR_FILENO, "post: ");
  writeAll(STDERR_FILENO, reason);
  writeAll(STDERR_FILENO, "\n");
  if (guardActive.load()) {
    ::unlink(guardedTemporaryPath.c_str());
    const int log =
        ::open(guardedLogPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (log >= 0) {
      writeAll(log, "error: ");
      writeAll(log, reason);
      writeAll(log, "\n");
      ::close(log);
    }
  }
  ::_exit(kExitFailure);
}

RunGuard::RunGuard(const std::string& logPath, const std::string& temporaryOutputPath) {
  guardedLogPath = logPath;
  guardedTemporaryPath = temporaryOutputPath;
  guardActive.store(true);
  std::set_terminate(&onTerminate);
  struct sigaction action {};
  action.sa_handler = &onCpuLimit;
  sigemptyset(&action.sa_mask);
  ::sigaction(SIGXCPU, &action, nullptr);
  lowerLimit(RLIMIT_CPU, kCpuSeconds, kCpuSeconds + 1);
  if (kAddressSpaceMayBeCapped) {
    lowerLimit(RLIMIT_AS, kAddressSpaceBytes, kAddressSpaceBytes);
  }
  watchdog_ = std::thread(&RunGuard::watch, this);
}

RunGuard::~RunGuard() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    done_ = true;
  }
  finished_.notify_all();
  watchdog_.join();
  guardActive.store(false);
}

void RunGuard::watch() {
  std::unique_lock<std::mutex> lock(mutex_);
  const std::string reason = "the post run took longer than " + std::to_string(kRunWallSeconds) +
                             " seconds and was stopped (endless loop or endless work in the "
                             "configuration?)";
  if (!finished_.wait_for(lock, std::chrono::seconds(kRunWallSeconds), [this] { return done_; })) {
    abandonRun(reason.c_str());
  }
}

}  // namespace post
