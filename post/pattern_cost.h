#pragma once

#include <cstddef>
#include <string_view>

namespace post {

// An upper estimate of the steps Lua's pattern matcher may take to search a text of
// subjectLength characters: every quantifier that can backtrack (*, + and -), every
// balance (%b) and every back-reference multiplies the positions it may try, every
// optional item (?) doubles them, and a pattern without ^ is tried at every position.
// Backtracking inside C cannot be interrupted, so a pattern is judged before it runs.
double patternSteps(std::string_view pattern, std::size_t subjectLength);

}  // namespace post
