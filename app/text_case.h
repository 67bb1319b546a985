#pragma once
// Letter-case and blank rules for the short ASCII texts the wizard compares:
// list entries, language codes, units in field texts.

#include <string>
#include <string_view>

bool equalsIgnoringCase(std::string_view a, std::string_view b);
bool containsIgnoringCase(std::string_view text, std::string_view part);
std::string toLowerAscii(std::string_view text);

// The text without the blanks (space, tab, line ends, form feed, vertical tab)
// at its ends.
std::string trimmed(std::string_view text);
