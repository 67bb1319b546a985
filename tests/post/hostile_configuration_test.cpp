// Configurations written to hurt: each must end by itself within the run's time limit,
// with a bounded memory, a non-zero exit, a reason on stderr and in the log, and must
// leave every file but its log as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>

#include "post/run_guard.h"
#include "post_runner.h"
#include "thread_nci.h"

namespace {

// Far above the run's own limit: a test that has to kill post has found a hang.
constexpr int kKillAfterSeconds = 30;
// The Lua heap, the program and the NCI data with room to spare; far below what the
// attacks took before they were bounded (gigabytes). An address sanitizer's shadow
// memory and quarantine come on top.
#if defined(__SANITIZE_ADDRESS__)
constexpr long kMostMemoryKiB = 1024 * 1024;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr long kMostMemoryKiB = 1024 * 1024;
#else
constexpr long kMostMemoryKiB = 256 * 1024;
#endif
#else
constexpr long kMostMemoryKiB = 256 * 1024;
#endif

struct Attack {
  const char* name;
  const char* code;      // after the description line
  const char* expected;  // in the log and on stderr
  void (*prepare)(const std::filesystem::path& postFolder) = nullptr;
};

// Every file below the folder: its content, its link target, or its kind.
std::map<std::string, std::string> snapshot(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string name = std::filesystem::relative(entry.path(), folder).string();
    if (entry.is_symlink()) {
      files[name] = "link to " + std::filesystem::read_symlink(entry.path()).string();
    } else if (entry.is_regular_file()) {
      files[name] = readText(entry.path());
    } else {
      files[name] = entry.is_directory() ? "folder" : "special file";
    }
  }
  return files;
}

class HostileConfigurationTest : public testing::TestWithParam<Attack> {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(postFolder);
    for (const auto& entry : std::filesystem::directory_iterator(configurationFolder())) {
      std::filesystem::copy(entry.path(), postFolder / entry.path().filename());
    }
    std::filesystem::create_directories(folder / "outside");
    writeText(folder / "outside" / "secret.lua", "return 'SECRET-FROM-OUTSIDE'\n");
    writeThreadNci(ThreadJob{}, folder / "job.cnc");
  }

  BoundedPostResult post() {
    return runPostProgramBounded(
        {"--noeditor", "--property", "unit", "1", "--property", "programName", "'1001'",
         "--property", "programComment", "\"'HOSTILE'\"", (postFolder / "hostile.cps").string(),
         (folder / "job.cnc").string(), output.string()},
        output, kKillAfterSeconds);
  }

  ScratchFolder folder;
  std::filesystem::path postFolder = folder / "Post";
  std::filesystem::path output = folder / "ZEM1.NC";
};

TEST_P(HostileConfigurationTest, EndsBoundedWithAReasonAndTouchesNothingElse) {
  const Attack& attack = GetParam();
  writeText(postFolder / "hostile.cps",
            std::string("description = \"Hostile\";\n") +
                "control = {} local iso = post.include('iso_milling.lua')\n" + attack.code + "\n");
  if (attack.prepare != nullptr) {
    attack.prepare(postFolder);
  }
  const auto before = snapshot(folder.path());

  const BoundedPostResult result = post();
  std::cout << "[ measured ] " << attack.name << ": " << result.seconds << " s, "
            << result.peakMemoryKiB / 1024 << " MiB\n";
  ASSERT_FALSE(result.killedByTheTest) << "post did not end by itself";
  EXPECT_LE(result.peakMemoryKiB, kMostMemoryKiB);
  EXPECT_NE(result.files.exitCode, 0);
  EXPECT_FALSE(result.files.outputExists);
  EXPECT_TRUE(result.files.log.starts_with("error: ")) << result.files.log;
  EXPECT_NE(result.files.log.find(attack.expected), std::string::npos) << result.files.log;
  EXPECT_NE(result.errorText.find(attack.expected), std::string::npos) << result.errorText;
  EXPECT_LT(result.files.log.size(), 4096u) << "the log is for reading";
  EXPECT_EQ(result.files.log.find("SECRET"), std::string::npos) << result.files.log;

  std::filesystem::remove(folder / "ZEM1.LOG");
  EXPECT_EQ(snapshot(folder.path()), before);
}

void linkToEndlessDevice(const std::filesystem::path& postFolder) {
  std::filesystem::create_symlink("/dev/zero", postFolder / "zero.lua");
}

void linkOutOfTheFolder(const std::filesystem::path& postFolder) {
  std::filesystem::create_symlink("../outside/secret.lua", postFolder / "leak.lua");
}

void makePipe(const std::filesystem::path& postFolder) {
  ASSERT_EQ(::mkfifo((postFolder / "pipe.lua").c_str(), 0600), 0);
}

void makeFolder(const std::filesystem::path& postFolder) {
  std::filesystem::create_directories(postFolder / "folder.lua");
}

void makeHugeLibrary(const std::filesystem::path& postFolder) {
  writeText(postFolder / "huge.lua", "return '" + std::string(2 * 1024 * 1024, 'x') + "'\n");
}

void replaceConfigurationByPipe(const std::filesystem::path& postFolder) {
  std::filesystem::remove(postFolder / "hostile.cps");
  ASSERT_EQ(::mkfifo((postFolder / "hostile.cps").c_str(), 0600), 0);
}

void makeSelfInclusion(const std::filesystem::path& postFolder) {
  writeText(postFolder / "loop.lua", "return post.include('loop.lua')\n");
}

// The instructions of one call or the configuration's time, whichever a loaded machine
// runs out of first.
constexpr const char* kRunsTooLong = "configuration runs ";

// The watchdog is the only thing that stops work done entirely inside C.
const std::string watchdogMessage =
    "took longer than " + std::to_string(post::kRunWallSeconds) + " seconds";

INSTANTIATE_TEST_SUITE_P(
    Post, HostileConfigurationTest,
    testing::Values(
        // Endless runs
        Attack{"xpcall_in_an_endless_loop",
               "while true do xpcall(function() while true do end end, function(m) return m end) "
               "end",
               "hostile.cps:3: configuration runs "},
        Attack{"xpcall_whose_handler_loops",
               "while true do xpcall(error, function() while true do end end) end", kRunsTooLong},
        Attack{"endless_finalizer",
               "setmetatable({}, { __gc = function() while true do end end })\n"
               "error('failed', 0)",
               "finalizers (__gc) are not available"},
        Attack{"finalizer_added_after_the_metatable",
               "local mt = {}\nlocal object = setmetatable({}, mt)\n"
               "mt.__gc = function() while true do end end\nerror('failed after', 0)",
               "failed after"},
        Attack{"endless_close_handler",
               "do local x <close> = setmetatable({}, { __close = function() while true do end "
               "end }) end",
               kRunsTooLong},
        Attack{"backtracking_find",
               "string.find(string.rep('a', 200), string.rep('.-', 12) .. 'b')",
               "string.find: this pattern may take too long"},
        Attack{"backtracking_gsub",
               "local s = string.rep('a', 300)\ns:gsub('(.-)(.-)(.-)(.-)(.-)(.-)b', '')",
               "string.gsub: this pattern may take too long"},
        Attack{"backtracking_gmatch",
               "for x in string.rep('a', 300):gmatch('%a*%a*%a*%a*%a*b') do end",
               "string.gmatch: this pattern may take too long"},
        Attack{"cheap_calls_into_long_searches",
               "local s = string.rep('a', 16 * 1024 * 1024)\n"
               "while true do s:find('b', 1, true) end",
               "hostile.cps:4: configuration runs longer than its time allows"},
        Attack{"empty_text_repeated_endlessly",
               "local s = string.rep('', math.maxinteger)\nerror('repeated ' .. #s, 0)",
               "repeated 0"},
        Attack{"endless_loop_inside_c",
               "table.move(setmetatable({}, { __index = rawlen, __newindex = rawequal }), 1, "
               "math.maxinteger - 1, 2)",
               watchdogMessage.c_str()},
        // Memory
        Attack{"huge_lines",
               "iso.install {}\nlocal big = string.rep('x', 20 * 1024 * 1024)\n"
               "function onProgramStart() for i = 1, 50 do post.line(big) end end",
               "post.line: a line longer than 4096 characters"},
        Attack{"huge_blocks_from_one_text",
               "iso.install {}\nlocal big = string.rep('x', 30 * 1024 * 1024)\n"
               "function onProgramStart() post.block(big, big, big, big, big, big, big) end",
               "post.block: a line longer than 4096 characters"},
        Attack{"huge_remembered_letters",
               "iso.install {}\nlocal big = string.rep('x', 1024 * 1024)\n"
               "function onProgramStart() for i = 1, 100000 do post.word(big .. i, 1) end end",
               "post.word: a name longer than 64 characters"},
        Attack{"endless_modal_groups",
               "iso.install {}\n"
               "function onProgramStart() for i = 1, 1e7 do post.modal('g' .. i, 'G0') end end",
               "post.modal: more than 1000 different letters and groups"},
        Attack{"program_beyond_what_the_wizard_reads",
               "iso.install {}\nlocal line = string.rep('x', 4000)\n"
               "function onProgramStart() for i = 1, 10000 do post.line(line) end end",
               "the program grows beyond 16 MiB, more than the wizard reads"},
        Attack{"memory_exhausted_inside_xpcall",
               "local t = {}\nxpcall(function() while true do t[#t + 1] = string.rep('x', 1000) "
               ".. #t end end, function(m) return m end)\nerror('caught it', 0)",
               "configuration ran out of memory"},
        Attack{"enormous_error_message", "error(string.rep('x', 20 * 1024 * 1024), 0)", "xxx..."},
        // Crashes
        Attack{"globals_that_raise_errors",
               "control = {}\nsetmetatable(_G, { __index = function(_, key) error('trap ' .. key, "
               "0) end })",
               "the function onProgramStart is missing"},
        Attack{"control_table_that_raises_errors",
               "control = setmetatable({}, { __index = function() error('trap', 0) end })\n"
               "iso.install {}\nfunction onProgramEnd() error('reached the end', 0) end",
               "reached the end"},
        Attack{"error_object_with_endless_tostring",
               "error(setmetatable({}, { __tostring = function() while true do end end }))",
               "configuration raised an error without a message"},
        // Files
        Attack{"include_a_link_to_an_endless_device", "post.include('zero.lua')",
               "zero.lua is a symbolic link", linkToEndlessDevice},
        Attack{"include_a_link_out_of_the_folder", "post.include('leak.lua')",
               "leak.lua is a symbolic link", linkOutOfTheFolder},
        Attack{"include_a_pipe", "post.include('pipe.lua')", "pipe.lua is not a regular file",
               makePipe},
        Attack{"include_a_folder", "post.include('folder.lua')", "folder.lua is not a regular file",
               makeFolder},
        Attack{"include_a_huge_file", "post.include('huge.lua')", "huge.lua is larger than",
               makeHugeLibrary},
        Attack{"configuration_is_a_pipe", "", "hostile.cps is not a regular file",
               replaceConfigurationByPipe},
        Attack{"include_itself_endlessly", "post.include('loop.lua')", "stack overflow",
               makeSelfInclusion},
        Attack{"not_a_number", "post.coord(0 / 0)", "post.coord: the number"},
        Attack{"infinite_number", "post.word('X', math.huge)", "post.word: the number inf"},
        Attack{"number_beyond_any_control", "post.feed(1e300)", "cannot be written"}),
    [](const testing::TestParamInfo<Attack>& parameter) { return parameter.param.name; });

}  // namespace
