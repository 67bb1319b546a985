#include "post/lua_library.h"

#include <lua.hpp>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "post/configuration.h"
#include "post/configuration_files.h"
#include "post/post_error.h"

namespace post {
namespace {

// No control reads a line this long; the bound keeps a configuration from handing over
// gigabytes one call at a time.
constexpr std::size_t kLongestLine = 4096;
// Letters and modal groups are short names; a configuration keeps a few dozen of them.
constexpr std::size_t kLongestModalKey = 64;
constexpr std::size_t kMostModalKeys = 1000;
// Beyond this no control has digits for a coordinate or a feed, and the text stays short.
constexpr double kLargestNumber = 1e9;
constexpr const char* kModalGroupMark = "\x01";

}  // namespace

template <typename Write>
bool Configuration::write(Write write) {
  if (!writer_) {
    failure_ = "the program can be written only from the configuration's functions";
    return false;
  }
  try {
    write(*writer_);
    return true;
  } catch (const PostError& error) {
    failure_ = error.what();
    return false;
  }
}

// The functions of the table `post`; each finds its Configuration in its upvalue.
// Lua reports errors by a long jump, so every argument is checked before a C++ object
// comes to life, and failures are raised only after those objects are gone.
struct LuaLibrary {
  static Configuration& self(lua_State* state) {
    return *static_cast<Configuration*>(lua_touserdata(state, lua_upvalueindex(1)));
  }

  static void checkWords(lua_State* state) {
    const int top = lua_gettop(state);
    std::size_t length = 0;
    for (int i = 1; i <= top; ++i) {
      const int type = lua_type(state, i);
      const bool absent = type == LUA_TNIL || (type == LUA_TBOOLEAN && !lua_toboolean(state, i));
      if (!absent && type != LUA_TSTRING && type != LUA_TNUMBER) {
        luaL_error(state, "block word %d is a %s, not a text", i, luaL_typename(state, i));
      }
      if (!absent) {
        std::size_t wordLength = 0;
        lua_tolstring(state, i, &wordLength);
        length += wordLength + 1;
      }
    }
    checkLineLength(state, "post.block", length);
  }

  static void checkLineLength(lua_State* state, const char* function, std::size_t length) {
    if (length > kLongestLine) {
      luaL_error(state, "%s: a line longer than %d characters", function,
                 static_cast<int>(kLongestLine));
    }
  }

  static bool writeBlock(lua_State* state) {
    Configuration& configuration = self(state);
    std::vector<std::string> parts;
    for (int i = 1; i <= lua_gettop(state); ++i) {
      if (lua_type(state, i) == LUA_TSTRING || lua_type(state, i) == LUA_TNUMBER) {
        parts.emplace_back(lua_tostring(state, i));
      }
    }
    return configuration.write([&](ProgramWriter& writer) { writer.block(parts); });
  }

  static int block(lua_State* state) {
    checkWords(state);
    if (!writeBlock(state)) {
      return luaL_error(state, "%s", self(state).failure_.c_str());
    }
    return 0;
  }

  static bool writeLine(lua_State* state, const char* text) {
    return self(state).write([&](ProgramWriter& writer) { writer.line(text); });
  }

  static int line(lua_State* state) {
    std::size_t length = 0;
    const char* text = luaL_checklstring(state, 1, &length);
    checkLineLength(state, "post.line", length);
    if (!writeLine(state, text)) {
      return luaL_error(state, "%s", self(state).failure_.c_str());
    }
    return 0;
  }

  // The text is built and its C++ objects are gone before Lua may raise an error.
  static void pushFormatted(lua_State* state, const char* prefix, double value,
                            const NumberFormat& format) {
    char text[kLongestModalKey + 64];
    {
      const std::string number = formatNumber(value, format);
      std::snprintf(text, sizeof text, "%s%s", prefix, number.c_str());
    }
    lua_pushstring(state, text);
  }

  // A number a control can read: NaN, an infinity or a value beyond any control's digits
  // is a fault of the configuration, never a word in the program.
  static double checkNumber(lua_State* state, int index, const char* function) {
    const double value = luaL_checknumber(state, index);
    if (!std::isfinite(value) || std::abs(value) >= kLargestNumber) {
      luaL_error(state, "%s: the number %f cannot be written (not finite, or too large)", function,
                 value);
    }
    return value;
  }

  static const char* checkKey(lua_State* state, int index, const char* function) {
    std::size_t length = 0;
    const char* key = luaL_checklstring(state, index, &length);
    if (length > kLongestModalKey) {
      luaL_error(state, "%s: a name longer than %d characters", function,
                 static_cast<int>(kLongestModalKey));
    }
    return key;
  }

  // key is the letter, or the group behind the mark that keeps groups apart from letters.
  static void checkRoomForKey(lua_State* state, const Configuration& configuration, bool group,
                              const char* key, const char* function) {
    bool full = false;
    if (configuration.modalWords_.size() >= kMostModalKeys) {
      const std::string remembered = group ? std::string(kModalGroupMark) + key : key;
      full = !configuration.modalWords_.contains(remembered);
    }
    if (full) {
      luaL_error(state, "%s: more than %d different letters and groups to remember", function,
                 static_cast<int>(kMostModalKeys));
    }
  }

  static int coordinate(lua_State* state) {
    const double value = checkNumber(state, 1, "post.coord");
    pushFormatted(state, "", value, self(state).coordinateFormat());
    return 1;
  }

  static int feed(lua_State* state) {
    const double value = checkNumber(state, 1, "post.feed");
    pushFormatted(state, "", value, self(state).feedFormat());
    return 1;
  }

  // post.number(value, decimals): a number in the coordinate style with other decimals.
  static int number(lua_State* state) {
    const double value = checkNumber(state, 1, "post.number");
    const lua_Integer decimals = luaL_checkinteger(state, 2);
    luaL_argcheck(state, decimals >= 0 && decimals <= 6, 2, "decimals 0 to 6");
    NumberFormat format = self(state).coordinateFormat();
    format.decimals = static_cast<int>(decimals);
    pushFormatted(state, "", value, format);
    return 1;
  }

  // post.word(letter, value): the coordinate word, remembered as the letter's value.
  static int word(lua_State* state) {
    const char* letter = checkKey(state, 1, "post.word");
    const double value = checkNumber(state, 2, "post.word");
    Configuration& configuration = self(state);
    checkRoomForKey(state, configuration, false, letter, "post.word");
    pushFormatted(state, letter, value, configuration.coordinateFormat());
    configuration.modalWords_[letter] = lua_tostring(state, -1);
    return 1;
  }

  // post.axis(letter, value): the word, or nil when the control still holds it.
  static int axis(lua_State* state) {
    const char* letter = checkKey(state, 1, "post.axis");
    const double value = checkNumber(state, 2, "post.axis");
    Configuration& configuration = self(state);
    checkRoomForKey(state, configuration, false, letter, "post.axis");
    pushFormatted(state, letter, value, configuration.coordinateFormat());
    replaceIfUnchanged(state, configuration, letter);
    return 1;
  }

  // post.modal(group, word): the word, or nil when it is what the group already holds.
  static int modal(lua_State* state) {
    const char* group = checkKey(state, 1, "post.modal");
    std::size_t length = 0;
    luaL_checklstring(state, 2, &length);
    checkLineLength(state, "post.modal", length);
    checkRoomForKey(state, self(state), true, group, "post.modal");
    lua_pushvalue(state, 2);
    replaceIfUnchanged(state, self(state), std::string(kModalGroupMark) + group);
    return 1;
  }

  // The word on top of the stack becomes nil when the key already holds it.
  static void replaceIfUnchanged(lua_State* state, Configuration& configuration,
                                 const std::string& key) {
    const std::string text = lua_tostring(state, -1);
    auto [entry, inserted] = configuration.modalWords_.try_emplace(key, text);
    if (!inserted && entry->second == text) {
      lua_pop(state, 1);
      lua_pushnil(state);
      return;
    }
    entry->second = text;
  }

  // A library file of the configuration's own folder: a plain name ending in ".lua",
  // so a configuration cannot reach any other file.
  static bool isLibraryName(const char* name) {
    const std::string text = name;
    if (text.size() < 5 || !text.ends_with(".lua") || text.front() == '.') {
      return false;
    }
    for (char c : text) {
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.') {
        return false;
      }
    }
    return true;
  }

  static bool loadLibrary(lua_State* state, const char* name) {
    Configuration& configuration = self(state);
    std::string code;
    try {
      code = readLibraryFile(configuration.folder_, name);
    } catch (const PostError& error) {
      configuration.failure_ = error.what();
      return false;
    }
    const std::string chunkName = std::string("@") + name;
    if (luaL_loadbufferx(state, code.data(), code.size(), chunkName.c_str(), "t") != LUA_OK) {
      configuration.failure_ = lua_tostring(state, -1);
      lua_pop(state, 1);
      return false;
    }
    return true;
  }

  // post.include(name): runs a library file beside the configuration, returns its value.
  static int include(lua_State* state) {
    const char* name = luaL_checkstring(state, 1);
    if (!isLibraryName(name)) {
      return luaL_error(state, "post.include: '%s' is not a library file name", name);
    }
    if (!loadLibrary(state, name)) {
      return luaL_error(state, "%s", self(state).failure_.c_str());
    }
    lua_call(state, 0, 1);
    return 1;
  }

  static int resetModal(lua_State* state) {
    self(state).forgetModalWords();
    return 0;
  }

  static void install(lua_State* state, Configuration* configuration) {
    const luaL_Reg functions[] = {
        {"block", block},           {"line", line},       {"coord", coordinate}, {"feed", feed},
        {"number", number},         {"word", word},       {"axis", axis},        {"modal", modal},
        {"resetModal", resetModal}, {"include", include}, {nullptr, nullptr}};
    lua_newtable(state);
    lua_pushlightuserdata(state, configuration);
    luaL_setfuncs(state, functions, 1);
    lua_setglobal(state, "post");
  }
};

void installPostLibrary(lua_State* state, Configuration* configuration) {
  LuaLibrary::install(state, configuration);
}

}  // namespace post
