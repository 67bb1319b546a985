#pragma once

struct lua_State;

namespace post {

// Puts checks in front of the string functions whose work inside C no instruction count
// can interrupt: the pattern functions refuse a pattern that could backtrack for longer
// than a configuration may run, and string.rep of an empty text returns at once instead
// of counting to its repetition number.
void guardStringLibrary(lua_State* state);

}  // namespace post
