#pragma once
// Messages built from a translated pattern and the values it names.

#include <string>
#include <string_view>
#include <vector>

// Replaces "%1" to "%9" in one pass by the values in order; a marker without
// a value and every other "%" stay as they are, and nothing a value brings in
// is replaced again.
std::string fillPlaceholders(std::string_view pattern, const std::vector<std::string>& values);

// The pattern in the current language with its values filled in: names,
// numbers and codes the values bring stay as they are in every language.
std::string translatedMessage(std::string_view pattern, const std::vector<std::string>& values);
