#include "post/control_settings.h"

#include <lua.hpp>

#include <cmath>
#include <set>
#include <string>

#include "post/post_error.h"

namespace post {
namespace {

// Settings are read as the configuration wrote them, without running its metamethods:
// they could fail or loop where no protected call catches them.
void pushField(lua_State* state, const char* key) {
  lua_pushstring(state, key);
  lua_rawget(state, -2);
}

// Reads fields of the table on top of the stack and remembers which were read, so
// the caller can refuse the ones nobody asked for.
class TableReader {
 public:
  TableReader(lua_State* state, std::string context)
      : state_(state), context_(std::move(context)) {}

  double number(const char* key, double fallback) {
    known_.insert(key);
    pushField(state_, key);
    double value = fallback;
    if (!lua_isnil(state_, -1)) {
      if (!lua_isnumber(state_, -1)) {
        fail(key, "must be a number");
      }
      value = lua_tonumber(state_, -1);
    }
    lua_pop(state_, 1);
    return value;
  }

  long integer(const char* key, long fallback, long lowest, long highest) {
    const double value = number(key, static_cast<double>(fallback));
    if (value != std::floor(value) || value < static_cast<double>(lowest) ||
        value > static_cast<double>(highest)) {
      fail(key, "must be a whole number from " + std::to_string(lowest) + " to " +
                    std::to_string(highest));
    }
    return static_cast<long>(value);
  }

  bool boolean(const char* key, bool fallback) {
    known_.insert(key);
    pushField(state_, key);
    bool value = fallback;
    if (!lua_isnil(state_, -1)) {
      if (!lua_isboolean(state_, -1)) {
        fail(key, "must be true or false");
      }
      value = lua_toboolean(state_, -1) != 0;
    }
    lua_pop(state_, 1);
    return value;
  }

  std::string text(const char* key, const std::string& fallback) {
    known_.insert(key);
    pushField(state_, key);
    std::string value = fallback;
    if (!lua_isnil(state_, -1)) {
      if (lua_type(state_, -1) != LUA_TSTRING) {
        fail(key, "must be a text");
      }
      value = lua_tostring(state_, -1);
    }
    lua_pop(state_, 1);
    return value;
  }

  // Pushes the sub-table key; returns false (and pushes nothing) when it is absent.
  bool enter(const char* key) {
    known_.insert(key);
    pushField(state_, key);
    if (lua_isnil(state_, -1)) {
      lua_pop(state_, 1);
      return false;
    }
    if (!lua_istable(state_, -1)) {
      fail(key, "must be a table");
    }
    return true;
  }

  void refuseUnknownKeys() {
    lua_pushnil(state_);
    while (lua_next(state_, -2) != 0) {
      lua_pop(state_, 1);
      const std::string key = lua_type(state_, -1) == LUA_TSTRING ? lua_tostring(state_, -1) : "?";
      if (!known_.contains(key)) {
        throw PostError("configuration: unknown setting " + context_ + "." + key);
      }
    }
  }

  [[noreturn]] void fail(const std::string& key, const std::string& problem) {
    throw PostError("configuration: " + context_ + "." + key + " " + problem);
  }

 private:
  lua_State* state_;
  std::string context_;
  std::set<std::string> known_;
};

NumberFormat readNumberFormat(lua_State* state, const std::string& context,
                              const NumberFormat& fallback) {
  TableReader reader(state, context);
  NumberFormat format = fallback;
  format.decimals = static_cast<int>(reader.integer("decimals", fallback.decimals, 0, 6));
  format.alwaysDecimalPoint = reader.boolean("decimalPoint", fallback.alwaysDecimalPoint);
  format.plusSign = reader.boolean("plusSign", fallback.plusSign);
  reader.refuseUnknownKeys();
  return format;
}

// A format table has an entry per output unit: { mm = {...}, inch = {...} }.
void readUnitFormats(lua_State* state, TableReader& parent, const char* key, NumberFormat& mm,
                     NumberFormat& inch) {
  if (!parent.enter(key)) {
    return;
  }
  TableReader units(state, std::string("control.") + key);
  if (units.enter("mm")) {
    mm = readNumberFormat(state, std::string("control.") + key + ".mm", mm);
    lua_pop(state, 1);
  }
  if (units.enter("inch")) {
    inch = readNumberFormat(state, std::string("control.") + key + ".inch", inch);
    lua_pop(state, 1);
  }
  units.refuseUnknownKeys();
  lua_pop(state, 1);
}

void readBlockNumbers(lua_State* state, TableReader& parent, ControlSettings& settings) {
  if (!parent.enter("blockNumbers")) {
    return;
  }
  TableReader reader(state, "control.blockNumbers");
  settings.blockNumbers = true;
  settings.blockLetter = reader.text("letter", settings.blockLetter);
  settings.blockStart = reader.integer("start", settings.blockStart, 0, 999999999);
  settings.blockStep = reader.integer("step", settings.blockStep, 1, 1000);
  settings.blockMax = reader.integer("max", settings.blockMax, 1, 4294967295);
  reader.refuseUnknownKeys();
  lua_pop(state, 1);
}

void readArcs(lua_State* state, TableReader& parent, ControlSettings& settings) {
  if (!parent.enter("arcs")) {
    return;
  }
  TableReader reader(state, "control.arcs");
  settings.maxArcSweepDegrees = reader.number("maxSweep", settings.maxArcSweepDegrees);
  if (!(settings.maxArcSweepDegrees >= 90.0 && settings.maxArcSweepDegrees <= 360.0)) {
    reader.fail("maxSweep", "must lie between 90 and 360 degrees");
  }
  settings.fullCircles = reader.boolean("fullCircles", settings.fullCircles);
  const std::string centre = reader.text("centre", "incremental");
  if (centre != "incremental" && centre != "absolute") {
    reader.fail("centre", "must be \"incremental\" or \"absolute\"");
  }
  settings.absoluteArcCentre = centre == "absolute";
  settings.maxExtraTurns = static_cast<int>(reader.integer("maxExtraTurns", 0, 0, 9999));
  const std::string feed = reader.text("feed", "planar");
  if (feed != "planar" && feed != "composite") {
    reader.fail("feed", "must be \"planar\" or \"composite\"");
  }
  settings.compositeArcFeed = feed == "composite";
  settings.helixByAngle = reader.boolean("helixByAngle", false);
  settings.angleDecimals = static_cast<int>(reader.integer("angleDecimals", 4, 0, 6));
  reader.refuseUnknownKeys();
  lua_pop(state, 1);
}

}  // namespace

ControlSettings readControlSettings(lua_State* state) {
  ControlSettings settings;
  lua_rawgeti(state, LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS);
  pushField(state, "control");
  lua_remove(state, -2);
  if (!lua_istable(state, -1)) {
    lua_pop(state, 1);
    throw PostError("configuration: the table `control` is missing");
  }
  TableReader reader(state, "control");
  reader.text("name", "");
  readUnitFormats(state, reader, "coordinates", settings.coordinateMm, settings.coordinateInch);
  readUnitFormats(state, reader, "feeds", settings.feedMm, settings.feedInch);
  readBlockNumbers(state, reader, settings);
  readArcs(state, reader, settings);
  settings.lineEnding = reader.text("lineEnding", settings.lineEnding);
  if (settings.lineEnding != "\n" && settings.lineEnding != "\r\n") {
    reader.fail("lineEnding", "must be \"\\n\" or \"\\r\\n\"");
  }
  settings.maxLineLength = static_cast<int>(reader.integer("maxLineLength", 0, 0, 100000));
  settings.radiusCompensation = reader.boolean("radiusCompensation", true);
  reader.refuseUnknownKeys();
  lua_pop(state, 1);
  return settings;
}

}  // namespace post
