#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

struct lua_State;
struct lua_Debug;

namespace post {

// A Lua 5.4 state that a configuration cannot use to reach outside the post program:
// no os, io, package, debug or chunk loading from files, no finalizers, bounded memory,
// a bounded number of instructions per call and a bounded running time for the whole
// run, so a faulty configuration ends with an error instead of hanging the wizard that
// waits for us. Lua's own failures outside a protected call end the run through
// abandonRun instead of abort().
class LuaSandbox {
 public:
  LuaSandbox();
  ~LuaSandbox();
  LuaSandbox(const LuaSandbox&) = delete;
  LuaSandbox& operator=(const LuaSandbox&) = delete;

  lua_State* state() const { return state_; }

  // Compiles text (never precompiled bytecode) and runs it. chunkName is what error
  // messages name as the file. Throws PostError with the Lua message on failure.
  void run(std::string_view code, const std::string& chunkName);

  // Calls the function below nargs arguments on the stack, like lua_pcall, and throws
  // PostError with the message (file and line included) when it fails.
  void call(int nargs, int nresults);

  // Pushes the global name as the configuration left it, without running any
  // metamethod of the globals table.
  void pushGlobal(const char* name);

 private:
  static void* allocate(void* self, void* block, std::size_t oldSize, std::size_t newSize);
  static void countInstructions(lua_State* state, lua_Debug* debug);
  static int protectedCall(lua_State* state);
  static int protectedCallWithHandler(lua_State* state);
  static int guardedMessageHandler(lua_State* state);
  static int setMetatable(lua_State* state);
  static int panic(lua_State* state);
  // What a protected call ends with: its results, or the error raised again when the
  // configuration may not catch it (memory or time are up).
  static int finishProtectedCall(lua_State* state, int status, int firstResult);
  void openSafeLibraries();

  lua_State* state_ = nullptr;
  std::size_t bytesInUse_ = 0;
  // Outside the configuration's code the post program itself pushes hook arguments and
  // reads settings; it may use a small reserve above the limit, so that a configuration
  // that filled its heap cannot make those unprotected calls fail.
  bool hostWorking_ = true;
  long instructionBudget_ = 0;
  bool outOfTime_ = false;
  // Where the configuration was when its time or instructions ran out: the message of the
  // run, whatever error its handlers made of it afterwards.
  std::string exhaustedAt_;
  std::chrono::steady_clock::time_point deadline_;
};

}  // namespace post
