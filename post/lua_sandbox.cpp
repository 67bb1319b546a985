#include "post/lua_sandbox.h"

#include <cstdio>
#include <cstdlib>
#include <lua.hpp>

#include "post/lua_string_guard.h"
#include "post/post_error.h"
#include "post/run_guard.h"

namespace post {
namespace {

// Generous for a configuration, small enough that a runaway table cannot take the
// machine down with it.
constexpr std::size_t kMemoryLimit = 64u * 1024u * 1024u;
constexpr std::size_t kHostReserve = 1024u * 1024u;
// Often enough that a loop of cheap calls into long C work is noticed within a second.
constexpr int kHookInterval = 1000;
constexpr long kInstructionsPerCall = 50'000'000;
// The configuration's share of the run; the watchdog of the whole run comes later, so
// this limit ends with the file and line the configuration was at.
constexpr std::chrono::seconds kLuaTimeLimit{5};
// Messages longer than this are cut: the log is for reading, not for megabytes.
constexpr std::size_t kLongestMessage = 2000;

constexpr const char* kUnsafeGlobals[] = {"dofile",  "loadfile",       "load",
                                          "require", "collectgarbage", "print"};

LuaSandbox* sandboxOf(lua_State* state) {
  void* self = nullptr;
  lua_getallocf(state, &self);
  return static_cast<LuaSandbox*>(self);
}

int addTracebackFreeMessage(lua_State* state) {
  if (lua_type(state, 1) != LUA_TSTRING) {
    lua_pushstring(state, "configuration raised an error without a message");
  }
  return 1;
}

std::string messageOnTop(lua_State* state, int status) {
  if (status == LUA_ERRMEM) {
    return "configuration ran out of memory";
  }
  std::size_t length = 0;
  const char* text =
      lua_type(state, -1) == LUA_TSTRING ? lua_tolstring(state, -1, &length) : nullptr;
  if (text == nullptr) {
    return "configuration raised an error without a message";
  }
  if (length > kLongestMessage) {
    return std::string(text, kLongestMessage) + "...";
  }
  return std::string(text, length);
}

}  // namespace

int LuaSandbox::finishProtectedCall(lua_State* state, int status, int firstResult) {
  LuaSandbox* sandbox = sandboxOf(state);
  if (status == LUA_ERRMEM || sandbox->outOfTime_ || sandbox->instructionBudget_ < 0) {
    return lua_error(state);
  }
  lua_pushboolean(state, status == LUA_OK ? 1 : 0);
  lua_insert(state, firstResult);
  return lua_gettop(state) - firstResult + 1;
}

// pcall that cannot swallow the end of the time or memory budget: a configuration that
// catches every error in a loop would otherwise run forever.
int LuaSandbox::protectedCall(lua_State* state) {
  luaL_checkany(state, 1);
  const int status = lua_pcall(state, lua_gettop(state) - 1, LUA_MULTRET, 0);
  return finishProtectedCall(state, status, 1);
}

// The configuration's message handler, skipped once time or instructions are up: after an
// error raised by the instruction count Lua runs the handler with the count switched off,
// so an endless handler would never be stopped.
int LuaSandbox::guardedMessageHandler(lua_State* state) {
  const LuaSandbox* sandbox = sandboxOf(state);
  if (sandbox->outOfTime_ || sandbox->instructionBudget_ < 0) {
    return 1;
  }
  lua_pushvalue(state, lua_upvalueindex(1));
  lua_insert(state, 1);
  lua_call(state, lua_gettop(state) - 1, 1);
  return 1;
}

// xpcall under the same rule; the guarded handler goes below the function, where
// lua_pcall wants it.
int LuaSandbox::protectedCallWithHandler(lua_State* state) {
  luaL_checktype(state, 2, LUA_TFUNCTION);
  lua_pushvalue(state, 1);
  lua_pushvalue(state, 2);
  lua_pushcclosure(state, &LuaSandbox::guardedMessageHandler, 1);
  lua_replace(state, 1);
  lua_replace(state, 2);
  const int status = lua_pcall(state, lua_gettop(state) - 2, LUA_MULTRET, 1);
  return finishProtectedCall(state, status, 2);
}

// Finalizers run with the instruction count switched off, also while the state closes
// after a failure: an endless one would never end. An object is marked for finalization
// only when its metatable has __gc as it is set, so refusing that here is enough.
int LuaSandbox::setMetatable(lua_State* state) {
  if (lua_type(state, 2) == LUA_TTABLE) {
    lua_pushliteral(state, "__gc");
    const bool finalizer = lua_rawget(state, 2) != LUA_TNIL;
    lua_pop(state, 1);
    if (finalizer) {
      return luaL_error(state,
                        "setmetatable: finalizers (__gc) are not available to "
                        "configurations");
    }
  }
  lua_pushvalue(state, lua_upvalueindex(1));
  lua_insert(state, 1);
  lua_call(state, lua_gettop(state) - 1, 1);
  return 1;
}

int LuaSandbox::panic(lua_State* state) {
  static char reason[kLongestMessage + 100];
  const char* message = lua_type(state, -1) == LUA_TSTRING ? lua_tostring(state, -1) : "no message";
  std::snprintf(reason, sizeof reason, "Lua failed outside a protected call: %s", message);
  abandonRun(reason);
}

LuaSandbox::LuaSandbox() : deadline_(std::chrono::steady_clock::now() + kLuaTimeLimit) {
  state_ = lua_newstate(&LuaSandbox::allocate, this);
  if (state_ == nullptr) {
    throw PostError("cannot create the Lua state for the configuration");
  }
  lua_atpanic(state_, &LuaSandbox::panic);
  openSafeLibraries();
  lua_sethook(state_, &LuaSandbox::countInstructions, LUA_MASKCOUNT, kHookInterval);
}

LuaSandbox::~LuaSandbox() {
  lua_close(state_);
}

void* LuaSandbox::allocate(void* self, void* block, std::size_t oldSize, std::size_t newSize) {
  auto* sandbox = static_cast<LuaSandbox*>(self);
  const std::size_t previous = block != nullptr ? oldSize : 0;
  if (newSize == 0) {
    std::free(block);
    sandbox->bytesInUse_ -= previous;
    return nullptr;
  }
  const std::size_t limit = kMemoryLimit + (sandbox->hostWorking_ ? kHostReserve : 0);
  if (newSize > previous && sandbox->bytesInUse_ + (newSize - previous) > limit) {
    return nullptr;
  }
  void* grown = std::realloc(block, newSize);
  if (grown != nullptr) {
    sandbox->bytesInUse_ = sandbox->bytesInUse_ - previous + newSize;
  }
  return grown;
}

void LuaSandbox::countInstructions(lua_State* state, lua_Debug*) {
  LuaSandbox* sandbox = sandboxOf(state);
  sandbox->instructionBudget_ -= kHookInterval;
  if (std::chrono::steady_clock::now() > sandbox->deadline_) {
    sandbox->outOfTime_ = true;
  }
  if (sandbox->instructionBudget_ < 0 || sandbox->outOfTime_) {
    // Level 0 is the configuration's own code the hook interrupted.
    luaL_where(state, 0);
    lua_pushstring(state, sandbox->outOfTime_
                              ? "configuration runs longer than its time allows (endless work?)"
                              : "configuration runs too long (endless loop?)");
    lua_concat(state, 2);
    if (sandbox->exhaustedAt_.empty()) {
      sandbox->exhaustedAt_ = lua_tostring(state, -1);
    }
    lua_error(state);
  }
}

void LuaSandbox::openSafeLibraries() {
  const luaL_Reg libraries[] = {{LUA_GNAME, luaopen_base},
                                {LUA_STRLIBNAME, luaopen_string},
                                {LUA_TABLIBNAME, luaopen_table},
                                {LUA_MATHLIBNAME, luaopen_math},
                                {LUA_UTF8LIBNAME, luaopen_utf8}};
  for (const luaL_Reg& library : libraries) {
    luaL_requiref(state_, library.name, library.func, 1);
    lua_pop(state_, 1);
  }
  for (const char* name : kUnsafeGlobals) {
    lua_pushnil(state_);
    lua_setglobal(state_, name);
  }
  lua_pushcfunction(state_, &LuaSandbox::protectedCall);
  lua_setglobal(state_, "pcall");
  lua_pushcfunction(state_, &LuaSandbox::protectedCallWithHandler);
  lua_setglobal(state_, "xpcall");
  lua_getglobal(state_, "setmetatable");
  lua_pushcclosure(state_, &LuaSandbox::setMetatable, 1);
  lua_setglobal(state_, "setmetatable");
  guardStringLibrary(state_);
  // string.dump would hand out bytecode, and math.random would make output depend on
  // chance; both have no place in a post.
  lua_getglobal(state_, LUA_STRLIBNAME);
  lua_pushnil(state_);
  lua_setfield(state_, -2, "dump");
  lua_pop(state_, 1);
  lua_getglobal(state_, LUA_MATHLIBNAME);
  lua_pushnil(state_);
  lua_setfield(state_, -2, "random");
  lua_pushnil(state_);
  lua_setfield(state_, -2, "randomseed");
  lua_pop(state_, 1);
}

void LuaSandbox::pushGlobal(const char* name) {
  lua_rawgeti(state_, LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS);
  lua_pushstring(state_, name);
  lua_rawget(state_, -2);
  lua_remove(state_, -2);
}

void LuaSandbox::run(std::string_view code, const std::string& chunkName) {
  const std::string name = "@" + chunkName;
  const int status = luaL_loadbufferx(state_, code.data(), code.size(), name.c_str(), "t");
  if (status != LUA_OK) {
    std::string message = messageOnTop(state_, status);
    lua_pop(state_, 1);
    throw PostError(message);
  }
  call(0, 0);
}

void LuaSandbox::call(int nargs, int nresults) {
  instructionBudget_ = kInstructionsPerCall;
  exhaustedAt_.clear();
  const int functionIndex = lua_gettop(state_) - nargs;
  lua_pushcfunction(state_, addTracebackFreeMessage);
  lua_insert(state_, functionIndex);
  hostWorking_ = false;
  const int status = lua_pcall(state_, nargs, nresults, functionIndex);
  hostWorking_ = true;
  lua_remove(state_, functionIndex);
  if (status != LUA_OK) {
    std::string message = exhaustedAt_.empty() ? messageOnTop(state_, status) : exhaustedAt_;
    lua_pop(state_, 1);
    throw PostError(message);
  }
}

}  // namespace post
