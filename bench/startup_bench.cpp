// Whole-process start-up costs as ratios to a baseline measured in the same
// run, each pair run alternately so that load on the machine hits both alike:
//   - the command line's generate against the post processor alone on the
//     same NCI file, each writing one NC program (target: at most 2);
//   - "list tools" with a 4095-threadmill catalogue against a 10-threadmill
//     one (target: at most 2);
//   - the wizard window from start to its first paint against a bare Qt
//     window of the same size (offscreen platform; target: at most 1.5), and
//     for comparison against the same window with one label.
// Google Benchmark's options, passed by the test script, are accepted and
// ignored: every pair runs a fixed number of times and the medians count.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr int kPairs = 20;

struct Command {
  std::vector<std::string> arguments;  // the program first
  std::vector<std::string> environment;
  fs::path output;  // standard output goes here; standard error is dropped
};

// Runs the command and gives its wall time in seconds, or a negative time
// when it did not succeed.
double timedRun(const Command& command) {
  std::vector<char*> argv;
  for (const std::string& argument : command.arguments) {
    argv.push_back(const_cast<char*>(argument.c_str()));
  }
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (const std::string& variable : command.environment) {
    envp.push_back(const_cast<char*>(variable.c_str()));
  }
  envp.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, command.output.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // What a run says on its error stream (a list that stays empty says why) is
  // measured like the rest, not shown: the exit status tells a failure.
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&files);
  if (spawned != 0) {
    return -1;
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? elapsed.count() : -1;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Runs the pair alternately and prints both medians and their ratio.
// A target of 0 prints the ratio without one.
void comparePair(const char* what, const Command& measured, const Command& baseline,
                 double target) {
  std::vector<double> measuredTimes;
  std::vector<double> baselineTimes;
  timedRun(measured);  // warms the file cache
  timedRun(baseline);
  for (int pair = 0; pair < kPairs; ++pair) {
    measuredTimes.push_back(timedRun(measured));
    baselineTimes.push_back(timedRun(baseline));
  }
  if (*std::min_element(measuredTimes.begin(), measuredTimes.end()) < 0 ||
      *std::min_element(baselineTimes.begin(), baselineTimes.end()) < 0) {
    std::printf("%s: a run failed (%s)\n", what, measured.arguments.front().c_str());
    return;
  }
  const double m = median(measuredTimes);
  const double b = median(baselineTimes);
  if (target > 0) {
    std::printf("%s: %.2f ms / %.2f ms = %.2f (target at most %.1f)\n", what, m * 1e3, b * 1e3,
                m / b, target);
  } else {
    std::printf("%s: %.2f ms / %.2f ms = %.2f\n", what, m * 1e3, b * 1e3, m / b);
  }
}

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A catalogue folder with the shipped cutting data and the given number of
// threadmills, made from the shipped ones with EDP numbers of their own.
fs::path catalogueOf(const fs::path& dist, const fs::path& folder, int threadmills) {
  fs::create_directories(folder);
  fs::copy_file(dist / "VelkFeedSpeed.csv", folder / "VelkFeedSpeed.csv",
                fs::copy_options::overwrite_existing);
  std::istringstream shipped(readFile(dist / "VelkTools.csv"));
  std::string header;
  std::getline(shipped, header);
  std::vector<std::string> lines;
  for (std::string line; std::getline(shipped, line);) {
    if (!line.empty()) {
      lines.push_back(line);
    }
  }
  std::ofstream out(folder / "VelkTools.csv", std::ios::binary);
  out << header << '\n';
  for (int i = 0; i < threadmills; ++i) {
    // Column 9 is the EDP number.
    std::string line = lines[static_cast<std::size_t>(i) % lines.size()];
    std::size_t at = 0;
    for (int column = 1; column < 9; ++column) {
      at = line.find(';', at) + 1;
    }
    line.insert(at, "B" + std::to_string(i) + "-");
    out << line << '\n';
  }
  return folder;
}

}  // namespace

int main() {
  const fs::path dist = VH_DIST_DIR;
  const fs::path helpers = VH_BENCH_HELPERS_DIR;
  std::string scratchName = (fs::temp_directory_path() / "vh-startup-bench-XXXXXX").string();
  if (mkdtemp(scratchName.data()) == nullptr) {
    std::perror("mkdtemp");
    return 1;
  }
  const fs::path scratch = scratchName;
  fs::create_directories(scratch / "home");
  fs::create_directories(scratch / "runtime");
  fs::permissions(scratch / "runtime", fs::perms::owner_all);
  // No user catalogue and no remembered settings of whoever runs this.
  const std::vector<std::string> environment{
      "HOME=" + (scratch / "home").string(), "TMPDIR=" + scratch.string(),
      "XDG_RUNTIME_DIR=" + (scratch / "runtime").string(), "LANG=C.UTF-8", "PATH=/usr/bin:/bin"};
  const fs::path discarded = scratch / "stdout";
  const fs::path cli = dist / "velk-helicor-cli";

  const std::vector<std::string> m10 = {
      cli.string(), "generate", "--type",  "M",      "--diameter", "M10",      "--pitch", "1.5",
      "--length",   "15 mm",    "--drill", "8.5 mm", "--post",     "LinuxCNC", "--comp",  "no"};
  // One run keeps the NCI file for the post processor alone; the timed runs
  // write the NC program only, as the post processor alone does.
  Command keepNci{m10, environment, discarded};
  keepNci.arguments.insert(keepNci.arguments.end(), {"-o", (scratch / "job.ngc").string(), "--nci",
                                                     (scratch / "job.cnc").string()});
  if (timedRun(keepNci) < 0) {
    std::printf("cli generate failed; is the build's program folder complete?\n");
    return 1;
  }
  Command generate{m10, environment, discarded};
  generate.arguments.insert(generate.arguments.end(), {"-o", (scratch / "job.ngc").string()});
  const Command postAlone{{(dist / "post").string(), "--noeditor", "--property", "unit", "1",
                           "--property", "programName", "'1001'", "--property", "programComment",
                           "''", (dist / "Post" / "linuxcnc.cps").string(),
                           (scratch / "job.cnc").string(), (scratch / "post.ngc").string()},
                          environment,
                          discarded};
  comparePair("cli generate M10x1.5 LinuxCNC / post alone", generate, postAlone, 2.0);

  const fs::path large = catalogueOf(dist, scratch / "large", 4095);
  const fs::path small = catalogueOf(dist, scratch / "small", 10);
  // A user's catalogue was written long before the starts that read it. A
  // start knows an unchanged file by its remembered digest only once the file
  // has been left alone for a few seconds, so the runs wait for that.
  std::this_thread::sleep_for(std::chrono::milliseconds(3500));
  const Command listLarge{
      {cli.string(), "list", "tools", "--data", large.string()}, environment, discarded};
  const Command listSmall{
      {cli.string(), "list", "tools", "--data", small.string()}, environment, discarded};
  comparePair("list tools, 4095 / 10 threadmills", listLarge, listSmall, 2.0);

  const fs::path wizardWindow = helpers / "wizard_window_first_paint";
  if (fs::exists(wizardWindow)) {
    std::vector<std::string> offscreen = environment;
    offscreen.push_back("QT_QPA_PLATFORM=offscreen");
    const Command wizard{{wizardWindow.string()}, offscreen, scratch / "size"};
    if (timedRun(wizard) < 0) {
      std::printf("the wizard window did not paint\n");
    } else {
      const std::string size = readFile(scratch / "size");
      const std::size_t x = size.find('x');
      const Command bare{{(helpers / "bare_window_first_paint").string(), size.substr(0, x),
                          size.substr(x + 1, size.find('\n') - x - 1)},
                         offscreen,
                         discarded};
      comparePair("window start to first paint, wizard / bare window", wizard, bare, 1.5);
      // The bare window draws no text, so it never loads a font; one label
      // shows what fonts alone cost. Printed for comparison, without a target.
      Command labelled = bare;
      labelled.arguments.push_back("Next >");
      comparePair("window start to first paint, wizard / bare window with one label", wizard,
                  labelled, 0);
    }
  }
  fs::remove_all(scratch);
  return 0;
}
