// The last resorts of a run: whatever ends it from outside the configuration's reach must
// leave the reason in the log, remove the half-written output and exit with 1.
#include "post/run_guard.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <new>

#include "post/lua_sandbox.h"
#include "post_runner.h"

namespace {

TEST(RunGuardDeathTest, AnEscapedExceptionEndsTheRunWithTheLog) {
  ScratchFolder folder;
  const std::filesystem::path log = folder / "job.LOG";
  const std::filesystem::path temporary = folder / "job.nc.part1";
  writeText(temporary, "half a program");
  EXPECT_EXIT(
      {
        const post::RunGuard guard(log.string(), temporary.string());
        try {
          throw std::bad_alloc();
        } catch (...) {
          std::terminate();
        }
      },
      testing::ExitedWithCode(1), "post ran out of memory");
  EXPECT_EQ(readText(log), "error: post ran out of memory\n");
  EXPECT_FALSE(std::filesystem::exists(temporary));
}

// Lua calls its panic function for an error no protected call catches; it used to abort().
TEST(RunGuardDeathTest, LuaFailureOutsideAProtectedCallEndsTheRunWithItsReason) {
  ScratchFolder folder;
  const std::filesystem::path log = folder / "job.LOG";
  EXPECT_EXIT(
      {
        const post::RunGuard guard(log.string(), (folder / "job.nc.part1").string());
        post::LuaSandbox sandbox;
        lua_pushliteral(sandbox.state(), "the message");
        lua_error(sandbox.state());
      },
      testing::ExitedWithCode(1), "Lua failed outside a protected call: the message");
  EXPECT_EQ(readText(log), "error: Lua failed outside a protected call: the message\n");
}

}  // namespace
