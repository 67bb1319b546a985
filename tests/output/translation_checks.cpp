#include "tests/output/translation_checks.h"

#include <gtest/gtest.h>

#include <cctype>
#include <regex>

const LanguageRow* languageRowOf(std::string_view key) {
  for (std::size_t row = 2; row + 2 < kLanguageTableRows; ++row) {
    if (kLanguageTable[row][0] != nullptr && key == kLanguageTable[row][0]) {
      return &kLanguageTable[row];
    }
  }
  return nullptr;
}

std::multiset<std::string> placeholderMarkers(const std::string& text) {
  static const std::regex marker("%[1-9]");
  std::multiset<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), marker);
       it != std::sregex_iterator(); ++it) {
    found.insert(it->str());
  }
  return found;
}

namespace {

bool isWordByte(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) != 0 || static_cast<unsigned char>(c) >= 0x80;
}

}  // namespace

std::set<std::string> wordsOf(const std::string& text) {
  std::set<std::string> words;
  std::string word;
  for (const char c : text + " ") {
    if (isWordByte(c)) {
      word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else {
      if (word.size() >= 3) {
        words.insert(word);
      }
      word.clear();
    }
  }
  return words;
}

void expectTranslatedKeeping(std::string_view key, const std::set<std::string>& kept) {
  const LanguageRow* row = languageRowOf(key);
  ASSERT_NE(row, nullptr) << "no translation of \"" << key << "\"";
  const std::string english(key);
  for (std::size_t language = 1; language < kLanguageCount; ++language) {
    const char* cell = (*row)[language];
    ASSERT_NE(cell, nullptr) << key;
    const std::string translated(cell);
    SCOPED_TRACE(english + " | " + translated + " | column " + std::to_string(language));
    EXPECT_FALSE(translated.empty());
    EXPECT_NE(translated, english);
    EXPECT_EQ(placeholderMarkers(translated), placeholderMarkers(english));
    for (const std::string& word : kept) {
      EXPECT_NE(translated.find(word), std::string::npos) << "\"" << word << "\" is not kept";
    }
  }
}
