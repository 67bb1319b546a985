#include "app/language.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/form_model.h"
#include "app/language_table.h"
#include "app/settings_store.h"
#include "app/window_content.h"

namespace {

class LanguageTest : public ::testing::Test {
 protected:
  void TearDown() override {
    setCurrentLanguage(0);
    setCurrentRegion(0);
  }
  MemorySettingsStore store;
};

TEST_F(LanguageTest, TranslatesKeysAndPassesOtherTextsThrough) {
  setCurrentLanguage(languageIndexOfCode("de"));
  EXPECT_EQ(translateText("Thread Type"), "Gewindeart");
  EXPECT_EQ(translateText("Next >"), "nächste Seite");
  EXPECT_EQ(translateText8("Error"), "Fehler");
  EXPECT_EQ(translateText("Low Carbon Steel (<C0.25%)"), "Low Carbon Steel (<C0.25%)");
  EXPECT_EQ(translateText("thread type"), "thread type");  // letter case counts
  EXPECT_EQ(translateText(""), "");
}

TEST_F(LanguageTest, AnEmptyTranslationShowsTheKey) {
  setCurrentLanguage(languageIndexOfCode("sl"));
  EXPECT_EQ(translateText("Adjustment"), "Adjustment");
  EXPECT_EQ(translateText("Thread Type"), "Typ závitu");
  setCurrentLanguage(languageIndexOfCode("fr"));
  EXPECT_EQ(translateText("Notice"), "Notice");
}

TEST_F(LanguageTest, EnglishShowsTheKeys) {
  EXPECT_EQ(translateText("Next >"), "Next >");
  EXPECT_EQ(currentLanguageCode(), "us");
}

TEST_F(LanguageTest, CodesAreFoundWithoutRegardToCase) {
  EXPECT_EQ(languageIndexOfCode("us"), 0);
  EXPECT_EQ(languageIndexOfCode("CZ"), 11);
  EXPECT_EQ(languageIndexOfCode("xx"), -1);
  EXPECT_EQ(languageIndexOfCode(""), -1);
}

TEST_F(LanguageTest, EachLanguageIsNamedInItself) {
  const std::vector<std::pair<const char*, const char*>> names{
      {"us", "English"},   {"dk", "Dansk"},   {"jp", "日本語"},     {"kr", "한국어"},
      {"cn", "中文"},      {"de", "Deutsch"}, {"fr", "Français"},   {"it", "Italiano"},
      {"pt", "Português"}, {"sp", "Español"}, {"sl", "Slovenčina"}, {"cz", "Čeština"}};
  for (const auto& [code, name] : names) {
    const int column = languageIndexOfCode(code);
    ASSERT_GE(column, 0) << code;
    EXPECT_STREQ(kLanguageTable[1][static_cast<std::size_t>(column)], name) << code;
  }
}

// The feed per tooth is a feed, not a speed, and its unit is translated with it.
TEST_F(LanguageTest, FeedPerToothLabelIsAFeedWithItsUnitInEveryLanguage) {
  for (int language = 0; language < static_cast<int>(kLanguageCount); ++language) {
    setCurrentLanguage(language);
    const std::string label = translateText("Feed per tooth (mm/tooth)");
    const std::string unit = translateText("mm/tooth");
    EXPECT_NE(label.find("(" + unit + ")"), std::string::npos) << language << ": " << label;
    EXPECT_EQ(label.find(translateText("Cutting Speed")), std::string::npos)
        << language << ": " << label;
    if (language != 0) {
      EXPECT_NE(label, "Feed per tooth (mm/tooth)") << language;
      EXPECT_NE(unit, "mm/tooth") << language;
    }
  }
}

// Every English text a user sees: the table and the filled form's labels,
// entries and list headers.
TEST_F(LanguageTest, NoEnglishTextShownIsMisspelt) {
  std::vector<std::string> shown;
  for (std::size_t row = 1; row + 1 < kLanguageTableRows; ++row) {
    shown.emplace_back(kLanguageTable[row][0] != nullptr ? kLanguageTable[row][0] : "");
  }
  FormModel form;
  applyTranslatedLabels(form);
  fillFixedLists(form);
  createThreadmillColumns(form);
  for (const Control& control : form.controls()) {
    shown.push_back(control.text);
    for (const ListEntry& entry : control.entries) {
      shown.push_back(entry.text);
    }
    for (const ReportColumn& column : control.columns) {
      shown.push_back(column.title);
    }
  }
  ASSERT_GT(shown.size(), 300u);
  for (const std::string& text : shown) {
    for (const char* misspelt : {"Continous", "nrogram", "Alluminum", "Portugeese", "Francaise"}) {
      EXPECT_EQ(text.find(misspelt), std::string::npos) << text;
    }
  }
}

// A message built from a pattern must not fall back to English in any language:
// the pattern's row carries every translation.
TEST_F(LanguageTest, EveryPatternIsTranslatedIntoEveryLanguage) {
  int patterns = 0;
  for (std::size_t row = 2; row + 2 < kLanguageTableRows; ++row) {
    const std::string key = kLanguageTable[row][0];
    if (key.find("%1") == std::string::npos) {
      continue;
    }
    ++patterns;
    for (std::size_t language = 1; language < kLanguageCount; ++language) {
      const char* cell = kLanguageTable[row][language];
      ASSERT_NE(cell, nullptr) << key;
      EXPECT_STRNE(cell, "") << key << " in " << kLanguageTable[0][language];
      // Each value the pattern names is placed in every translation.
      for (const char* marker : {"%1", "%2", "%3", "%4"}) {
        EXPECT_EQ(key.find(marker) == std::string::npos,
                  std::string(cell).find(marker) == std::string::npos)
            << marker << " of " << key << " in " << kLanguageTable[0][language];
      }
    }
  }
  EXPECT_GE(patterns, 30);
}

struct LocaleCase {
  const char* locale;
  const char* code;
};

class LocaleLanguage : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleLanguage, MapsOntoTheOfferedLanguages) {
  EXPECT_EQ(languageCodeForLocale(GetParam().locale), GetParam().code) << GetParam().locale;
}

INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleLanguage,
    ::testing::Values(LocaleCase{"fr_CA", "fr"}, LocaleCase{"fr_CA.UTF-8", "fr"},
                      LocaleCase{"zh_TW.UTF-8", "us"}, LocaleCase{"zh_HK", "cn"},
                      LocaleCase{"es_MX.UTF-8", "sp"}, LocaleCase{"es_US", "us"},
                      LocaleCase{"sk_SK.UTF-8", "sl"}, LocaleCase{"cs_CZ", "cz"},
                      LocaleCase{"de_AT.ISO-8859-1@euro", "de"}, LocaleCase{"de", "de"},
                      LocaleCase{"ko_KR.UTF-8", "kr"}, LocaleCase{"pt_BR", "pt"},
                      LocaleCase{"en_GB.UTF-8", "us"}, LocaleCase{"nl_NL", "us"},
                      LocaleCase{"C", "us"}, LocaleCase{"", "us"}));

TEST_F(LanguageTest, LocaleLanguageIsChosenAndStoredAtFirstStart) {
  store.setInt("region", 3);
  chooseLanguage(store, {}, "fr_CA.UTF-8");
  EXPECT_EQ(currentLanguageCode(), "fr");
  EXPECT_EQ(store.getText("language", ""), "fr");
  EXPECT_EQ(currentRegion(), 3);
}

TEST_F(LanguageTest, AStoredRegionOutsideTheListMeansAll) {
  for (const char* stored : {"9", "-1", "5"}) {
    setCurrentRegion(2);
    store.setText("region", stored);
    chooseLanguage(store, {}, "");
    EXPECT_EQ(currentRegion(), 0) << stored;
  }
  store.setText("region", "4");
  chooseLanguage(store, {}, "");
  EXPECT_EQ(currentRegion(), 4);
}

TEST_F(LanguageTest, AStoredCodeWinsOverTheLocaleWhatEverItsCase) {
  store.setText("language", "JP");
  chooseLanguage(store, {}, "de_DE.UTF-8");
  EXPECT_EQ(currentLanguageCode(), "jp");
  EXPECT_EQ(store.getText("language", ""), "JP");
  EXPECT_EQ(currentRegion(), 0);
}

TEST_F(LanguageTest, AnUnknownStoredCodeFallsBackToTheLocaleAndStaysStored) {
  store.setText("language", "xx");
  chooseLanguage(store, {}, "de_DE.UTF-8");
  EXPECT_EQ(currentLanguageCode(), "de");
  EXPECT_EQ(store.getText("language", ""), "xx");
}

struct CommandLineCase {
  std::vector<std::string> arguments;
  const char* expected;
};

class CommandLineLanguage : public LanguageTest,
                            public ::testing::WithParamInterface<CommandLineCase> {};

TEST_P(CommandLineLanguage, HoldsForThisRunOnly) {
  store.setText("language", "de");
  chooseLanguage(store, GetParam().arguments, "en_US.UTF-8");
  EXPECT_EQ(currentLanguageCode(), GetParam().expected);
  EXPECT_EQ(store.getText("language", ""), "de");
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineLanguage,
    ::testing::Values(CommandLineCase{{"/it"}, "it"}, CommandLineCase{{"--verbose", "/IT"}, "it"},
                      // The first code of the table found wins, not the first argument.
                      CommandLineCase{{"/cz", "/dk"}, "dk"},
                      CommandLineCase{{"/debug", "-it", "it"}, "de"}, CommandLineCase{{}, "de"}));

}  // namespace
