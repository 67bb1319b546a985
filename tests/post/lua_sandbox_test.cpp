#include "post/lua_sandbox.h"

#include <gtest/gtest.h>

#include <string>

#include "post/post_error.h"

namespace {

std::string failureOf(const std::string& code) {
  post::LuaSandbox sandbox;
  try {
    sandbox.run(code, "probe.cps");
  } catch (const post::PostError& error) {
    return error.what();
  }
  return "";
}

struct Escape {
  const char* name;
  const char* code;
};

class SandboxEscapeTest : public testing::TestWithParam<Escape> {};

TEST_P(SandboxEscapeTest, IsRefusedWithFileAndLine) {
  const std::string failure = failureOf(std::string("local x = 1\n") + GetParam().code);
  EXPECT_NE(failure.find("probe.cps:2:"), std::string::npos) << failure;
}

INSTANTIATE_TEST_SUITE_P(
    Sandbox, SandboxEscapeTest,
    testing::Values(Escape{"os_execute", "os.execute('touch escaped')"},
                    Escape{"io_popen", "io.popen('ls')"},
                    Escape{"io_open", "io.open('/etc/passwd')"},
                    Escape{"require_native", "require('socket.core')"},
                    Escape{"load_text", "load('return 1')()"},
                    Escape{"dofile", "dofile('other.lua')"},
                    Escape{"loadfile", "loadfile('other.lua')"},
                    Escape{"bytecode_dump", "string.dump(function() end)"},
                    Escape{"debug_library", "debug.getinfo(1)"},
                    Escape{"package_loadlib", "package.loadlib('libc.so.6', 'system')"},
                    Escape{"endless_loop", "while true do end"},
                    Escape{"endless_loop_behind_pcall",
                           "while true do pcall(function() while true do end end) end"},
                    Escape{"endless_loop_behind_xpcall",
                           "while true do xpcall(function() while true do end end, print) end"},
                    Escape{"endless_finalizer",
                           "setmetatable({}, { __gc = function() while true do end end })"},
                    Escape{"backtracking_pattern",
                           "string.match(string.rep('a', 100), string.rep('(.-)', 10) .. 'b')"}),
    [](const testing::TestParamInfo<Escape>& parameter) { return parameter.param.name; });

// The patterns a configuration really uses run as before on texts of their size, and
// the guard's own bookkeeping (sets, escapes, captures, balances) does not break them.
TEST(Sandbox, OrdinaryPatternsStillWork) {
  EXPECT_EQ(failureOf("local text = ('M20X1.5 internal, 3/4-16 UNF'):rep(20)\n"
                      "assert(#text:upper():gsub('[^%w %.,:/=+%-%*#_]', '') == #text)\n"
                      "assert(('o1234'):match('^[Oo]?(%d+)$') == '1234')\n"
                      "assert(('a]b'):find('[]]') == 2 and ('x%y'):find('%%') == 2)\n"
                      "assert(('f(a(b)c)d'):match('%b()') == '(a(b)c)')\n"
                      "assert(('THE (END)'):gsub('[()]', '') == 'THE END')\n"
                      "assert(select(2, ('one two  three'):gsub('%f[%w]%w+', '')) == 3)\n"
                      "assert(('key = value'):match('^(%w+)%s*=%s*(%w+)$') == 'key')\n"
                      "for word in text:gmatch('%S+') do assert(#word > 0) end\n"
                      "assert(string.rep('ab', 3, ',') == 'ab,ab,ab' and string.rep('', 5) == '')"),
            "");
}

TEST(Sandbox, MemoryIsBounded) {
  EXPECT_EQ(failureOf("local t = {} for i = 1, 1e9 do t[i] = ('x'):rep(4096) .. i end"),
            "configuration ran out of memory");
}

TEST(Sandbox, SyntaxErrorNamesFileAndLine) {
  const std::string failure = failureOf("control = {\n  name = \"x\"\n  coordinates = 3\n}\n");
  EXPECT_NE(failure.find("probe.cps:3:"), std::string::npos) << failure;
}

TEST(Sandbox, RefusesPrecompiledChunks) {
  const std::string failure = failureOf("\x1bLua");
  EXPECT_NE(failure.find("binary"), std::string::npos) << failure;
}

TEST(Sandbox, PlainLuaStillWorks) {
  EXPECT_EQ(failureOf("local t = {} for i = 1, 1000 do t[#t + 1] = string.format('%d', i) end\n"
                      "assert(math.floor(2.5) == 2 and utf8.char(65) == 'A' and #t == 1000)\n"
                      "local ok, message = pcall(error, 'caught', 0)\n"
                      "assert(not ok and message == 'caught')\n"
                      "local fine, a, b = pcall(function(x) return x, x + 1 end, 1)\n"
                      "assert(fine and a == 1 and b == 2)\n"
                      "local failed, handled = xpcall(error, function(m) return 'got ' .. m end, "
                      "'boom', 0)\n"
                      "assert(not failed and handled == 'got boom')\n"
                      "local summed, sum = xpcall(function(x, y) return x + y end, error, 1, 2)\n"
                      "assert(summed and sum == 3)\n"
                      "local object = setmetatable({}, { __index = function() return 7 end })\n"
                      "assert(object.anything == 7)"),
            "");
}

}  // namespace
