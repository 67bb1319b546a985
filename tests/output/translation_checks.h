#pragma once
// What the tests of translated messages look at: a key's row of the language
// table, the "%1" markers a text keeps and the English words left in it.

#include <set>
#include <string>
#include <string_view>

#include "app/language_table.h"

// Fails unless the key has a translation of its own in every language that
// keeps its markers and, as written, each of the kept words.
void expectTranslatedKeeping(std::string_view key, const std::set<std::string>& kept);

// The row of an English key; nullptr when the table has none.
const LanguageRow* languageRowOf(std::string_view key);

// The markers "%1" to "%9" of a text, each as often as it stands.
std::multiset<std::string> placeholderMarkers(const std::string& text);

// The words of three letters or more, lower-cased; letters beyond ASCII belong
// to the word they stand in.
std::set<std::string> wordsOf(const std::string& text);
