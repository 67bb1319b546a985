#pragma once
// Whether a control offsets the tool itself, as its configuration declares in
// its table `control` (`radiusCompensation = false` for a control without
// G41/G42). Read as text, like the program-name rule, so that the wizard can
// say so on the Format Output page before anything is generated; the post
// processor itself refuses such a program whatever the text says.

#include <string_view>

namespace postconfig {

// False when a line of the text declares `radiusCompensation = false`.
bool declaresRadiusCompensation(std::string_view configurationText);

}  // namespace postconfig
