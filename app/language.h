#pragma once
// The interface language and region of this run, and the lookup every shown
// text passes through. The language is fixed at start-up; a new choice takes
// effect when the program starts anew.

#include <string>
#include <string_view>
#include <vector>

class SettingsStore;

// The stored value that names the language of the next start.
inline constexpr const char* kLanguageSetting = "language";

// The text of an English key in the current language; the key itself when the
// table has no such key or an empty translation.
std::string translateText(std::string_view key);
// The same lookup for the report texts, which are built from 8-bit keys and
// take the translation as its UTF-8 bytes.
std::string translateText8(std::string_view key);

int currentLanguage();  // column of the language table, 0 to 11
void setCurrentLanguage(int language);
std::string currentLanguageCode();  // "us", "de", ...
// Column of a language code, compared without regard to letter case; -1 when
// the code is none of the table's.
int languageIndexOfCode(std::string_view code);

// 0 "All", 1 "Asia / Pacific", 2 "North America", 3 "Europe", 4 "South America".
inline constexpr int kRegionCount = 5;
int currentRegion();
// A region outside 0 to 4 becomes 0 ("All").
void setCurrentRegion(int region);

// The user's locale name from LC_ALL, LC_MESSAGES or LANG, the first that is set
// and not empty.
std::string userLocaleName();
// The language code for a locale name such as "fr_CA.UTF-8": the languages of
// the table for the countries they are offered in, "us" for every other locale.
std::string languageCodeForLocale(std::string_view localeName);

// Chooses the language and region of this run: the region from the store, the
// language from a command-line argument such as "/de" (for this run only), else
// from the stored value, else from the user's locale. The stored language (or,
// without one, the locale's) is written back at once.
void chooseLanguage(SettingsStore& store, const std::vector<std::string>& arguments,
                    std::string_view localeName);
