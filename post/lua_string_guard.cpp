#include "post/lua_string_guard.h"

#include <lua.hpp>

#include "post/pattern_cost.h"

namespace post {
namespace {

// About a second of matching at worst; a post's own texts are a few hundred characters.
constexpr double kMostPatternSteps = 2e8;

// Upvalue 1: the original function; upvalue 2: its name; upvalue 3: whether argument 4
// asks for a plain search.
int checkedPatternFunction(lua_State* state) {
  std::size_t subjectLength = 0;
  std::size_t patternLength = 0;
  luaL_checklstring(state, 1, &subjectLength);
  const char* pattern = luaL_checklstring(state, 2, &patternLength);
  const bool plain = lua_toboolean(state, lua_upvalueindex(3)) && lua_toboolean(state, 4);
  const double steps =
      plain ? static_cast<double>(subjectLength) * static_cast<double>(patternLength + 1)
            : patternSteps({pattern, patternLength}, subjectLength);
  if (steps > kMostPatternSteps) {
    return luaL_error(state,
                      "string.%s: this pattern may take too long on a text of %d characters "
                      "(simplify it or shorten the text)",
                      lua_tostring(state, lua_upvalueindex(2)), static_cast<int>(subjectLength));
  }
  lua_pushvalue(state, lua_upvalueindex(1));
  lua_insert(state, 1);
  lua_call(state, lua_gettop(state) - 1, LUA_MULTRET);
  return lua_gettop(state);
}

int checkedRep(lua_State* state) {
  std::size_t length = 0;
  std::size_t separatorLength = 0;
  luaL_checklstring(state, 1, &length);
  const lua_Integer count = luaL_checkinteger(state, 2);
  luaL_optlstring(state, 3, "", &separatorLength);
  if (count > 0 && length + separatorLength == 0) {
    lua_pushliteral(state, "");
    return 1;
  }
  lua_pushvalue(state, lua_upvalueindex(1));
  lua_insert(state, 1);
  lua_call(state, lua_gettop(state) - 1, 1);
  return 1;
}

// Replaces string[name] (the string table on top of the stack) by wrapper around it.
void wrap(lua_State* state, const char* name, lua_CFunction wrapper, bool hasPlainFlag) {
  lua_getfield(state, -1, name);
  lua_pushstring(state, name);
  lua_pushboolean(state, hasPlainFlag ? 1 : 0);
  lua_pushcclosure(state, wrapper, 3);
  lua_setfield(state, -2, name);
}

}  // namespace

void guardStringLibrary(lua_State* state) {
  lua_getglobal(state, LUA_STRLIBNAME);
  wrap(state, "find", checkedPatternFunction, true);
  wrap(state, "match", checkedPatternFunction, false);
  wrap(state, "gmatch", checkedPatternFunction, false);
  wrap(state, "gsub", checkedPatternFunction, false);
  wrap(state, "rep", checkedRep, false);
  lua_pop(state, 1);
}

}  // namespace post
