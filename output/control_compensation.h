#pragma once
// Whether the chosen control can offset the tool, by what its post
// configuration declares, so the Format Output page can say so before
// anything is generated.

#include <filesystem>
#include <string>

#include "app/control_offset_numbers.h"

// Why the control of the configuration cannot take a program with radius
// compensation, translated ("Grbl has no radius compensation (G41/G42): choose
// "No ( Tool Tip )" for radius compensation."); empty when it can or when the
// configuration cannot be read (generation reports that itself).
std::string compensationRefusal(const std::filesystem::path& configuration);

// Which offset numbers the control of the configuration writes, by its declarations;
// as for a control that declares nothing when the configuration cannot be read.
ControlOffsetNumbers controlOffsetNumbers(const std::filesystem::path& configuration);
