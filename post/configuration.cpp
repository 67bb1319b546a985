#include "post/configuration.h"

#include <lua.hpp>

#include "post/lua_library.h"
#include "post/post_error.h"

namespace post {

namespace {

constexpr const char* kHooks[] = {"onProgramStart", "onToolChange", "onRapid",
                                  "onLinear",       "onArc",        "onProgramEnd"};

void setNumber(lua_State* state, const char* key, double value) {
  lua_pushnumber(state, value);
  lua_setfield(state, -2, key);
}

void setInteger(lua_State* state, const char* key, long value) {
  lua_pushinteger(state, value);
  lua_setfield(state, -2, key);
}

void setText(lua_State* state, const char* key, const std::string& value) {
  lua_pushlstring(state, value.data(), value.size());
  lua_setfield(state, -2, key);
}

void setBoolean(lua_State* state, const char* key, bool value) {
  lua_pushboolean(state, value ? 1 : 0);
  lua_setfield(state, -2, key);
}

void pushStraightMove(lua_State* state, const StraightMove& move) {
  lua_createtable(state, 0, 5);
  setNumber(state, "x", move.x);
  setNumber(state, "y", move.y);
  setNumber(state, "z", move.z);
  setNumber(state, "feed", move.feed);
  if (move.compensationChange) {
    setText(state, "compensation", *move.compensationChange);
  }
}

void pushProgram(lua_State* state, const ProgramInfo& program) {
  lua_createtable(state, 0, 4);
  setText(state, "name", program.name);
  setText(state, "comment", program.comment);
  setBoolean(state, "metric", program.metric);
  setText(state, "unit", program.metric ? "mm" : "inch");
}

}  // namespace

Configuration::Configuration(const std::string& code, const std::string& fileName,
                             const std::filesystem::path& folder, bool metric)
    : metric_(metric), folder_(folder) {
  installPostLibrary(sandbox_.state(), this);
  sandbox_.run(code, fileName);
  settings_ = readControlSettings(sandbox_.state());
  writer_.emplace(settings_);
  for (const char* hook : kHooks) {
    sandbox_.pushGlobal(hook);
    const bool present = lua_isfunction(sandbox_.state(), -1);
    lua_pop(sandbox_.state(), 1);
    if (!present) {
      throw PostError(fileName + ": the function " + hook + " is missing");
    }
  }
}

const NumberFormat& Configuration::coordinateFormat() const {
  return metric_ ? settings_.coordinateMm : settings_.coordinateInch;
}

const NumberFormat& Configuration::feedFormat() const {
  return metric_ ? settings_.feedMm : settings_.feedInch;
}

void Configuration::callHook(const char* name) {
  lua_State* state = sandbox_.state();
  sandbox_.pushGlobal(name);
  lua_insert(state, -2);
  sandbox_.call(1, 0);
}

void Configuration::programStart(const ProgramInfo& program) {
  pushProgram(sandbox_.state(), program);
  callHook("onProgramStart");
}

void Configuration::toolChange(const ToolInfo& tool) {
  lua_State* state = sandbox_.state();
  lua_createtable(state, 0, 7);
  setInteger(state, "number", tool.number);
  setInteger(state, "lengthOffset", tool.lengthOffset);
  setInteger(state, "diameterOffset", tool.diameterOffset);
  setNumber(state, "diameter", tool.diameter);
  setNumber(state, "fluteLength", tool.fluteLength);
  setInteger(state, "spindleSpeed", tool.spindleSpeed);
  setText(state, "description", tool.description);
  callHook("onToolChange");
}

void Configuration::rapid(const StraightMove& move) {
  pushStraightMove(sandbox_.state(), move);
  callHook("onRapid");
}

void Configuration::linear(const StraightMove& move) {
  pushStraightMove(sandbox_.state(), move);
  callHook("onLinear");
}

void Configuration::arc(const ArcBlock& arc) {
  lua_State* state = sandbox_.state();
  lua_createtable(state, 0, 18);
  setNumber(state, "x", arc.x);
  setNumber(state, "y", arc.y);
  setNumber(state, "z", arc.z);
  setNumber(state, "i", arc.i);
  setNumber(state, "j", arc.j);
  setNumber(state, "k", arc.k);
  setNumber(state, "centreX", arc.centreX);
  setNumber(state, "centreY", arc.centreY);
  setNumber(state, "centreZ", arc.centreZ);
  setText(state, "plane", arc.plane);
  setBoolean(state, "clockwise", arc.clockwise);
  setInteger(state, "turns", arc.turns);
  setNumber(state, "sweep", arc.sweep);
  setNumber(state, "axial", arc.axial);
  setBoolean(state, "full", arc.full);
  setNumber(state, "feed", arc.feed);
  callHook("onArc");
}

void Configuration::programEnd(const ProgramInfo& program) {
  pushProgram(sandbox_.state(), program);
  callHook("onProgramEnd");
}

}  // namespace post
