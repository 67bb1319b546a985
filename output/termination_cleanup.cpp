#include "output/termination_cleanup.h"

#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstring>
#include <mutex>
#include <string>

namespace {

// Room for the generations of one process: the window keeps one set, the
// tests a few at a time.
constexpr std::size_t kNotedSets = 8;
constexpr std::size_t kPathCapacity = 4096;

struct NotedSet {
  // Set only after the paths are written, cleared before they change: the
  // handler reads the paths of a used entry only.
  std::atomic<bool> used{false};
  char folder[kPathCapacity];
  std::array<char[kPathCapacity], 3> files;
};

std::array<NotedSet, kNotedSets> g_noted;
std::mutex g_notingMutex;

static_assert(std::atomic<bool>::is_always_lock_free, "the signal handler reads the flags");

bool copyPath(char (&target)[kPathCapacity], const std::filesystem::path& path) {
  const std::string& text = path.native();
  if (text.size() >= kPathCapacity) {
    return false;
  }
  std::memcpy(target, text.c_str(), text.size() + 1);
  return true;
}

// Only async-signal-safe calls from here on.
extern "C" void removeNotedSetsAndEnd(int signalNumber) {
  for (NotedSet& set : g_noted) {
    if (set.used.load()) {
      for (const char* file : set.files) {
        unlink(file);
      }
      rmdir(set.folder);
    }
  }
  signal(signalNumber, SIG_DFL);
  raise(signalNumber);
}

}  // namespace

void noteTemporaryFilesForTermination(const TemporaryFiles& files) {
  const std::lock_guard lock(g_notingMutex);
  for (NotedSet& set : g_noted) {
    if (set.used.load()) {
      continue;
    }
    if (copyPath(set.folder, files.folder) && copyPath(set.files[0], files.nciFile) &&
        copyPath(set.files[1], files.ncFile) && copyPath(set.files[2], files.logFile)) {
      set.used.store(true);
    }
    return;
  }
}

void forgetTemporaryFilesForTermination(const TemporaryFiles& files) {
  const std::lock_guard lock(g_notingMutex);
  for (NotedSet& set : g_noted) {
    if (set.used.load() && files.folder.native() == set.folder) {
      set.used.store(false);
    }
  }
}

void removeTemporaryFilesOnTermination() {
  for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
    struct sigaction current {};
    if (sigaction(signalNumber, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) {
      continue;
    }
    struct sigaction removing {};
    removing.sa_handler = removeNotedSetsAndEnd;
    sigemptyset(&removing.sa_mask);
    // One cleanup at a time: a second signal waits until the first ends the process.
    sigaddset(&removing.sa_mask, SIGTERM);
    sigaddset(&removing.sa_mask, SIGINT);
    sigaddset(&removing.sa_mask, SIGHUP);
    sigaction(signalNumber, &removing, nullptr);
  }
}
