#pragma once
// What the Format Output page and the setup sheet say when "No ( Tool Tip )"
// is chosen for an internal thread with a tolerance class: the toolpath then
// runs the tool centre on the nominal diameter, so the class and fit reach
// the program only through the RPRG comment.

#include <string_view>

inline constexpr std::string_view kCompensationNoteText =
    "No compensation: class and fit do not change the cut; the tool centre follows the nominal "
    "diameter, RPRG is in the comment only.";
