#pragma once
// Workpiece materials as the user reads them. The catalogue's English names
// stay the keys that files and stored settings refer to; only the text shown
// is translated, and a name the language table does not know is shown as
// the catalogue writes it.

#include <string>
#include <string_view>

// The material's name in the current language.
std::string shownMaterialName(std::string_view catalogueName);

// An entry of the material list: the shown name and, in brackets, the
// designation as the catalogue writes it ("Brass (Bs)").
std::string materialEntryText(std::string_view catalogueName, std::string_view designation);
