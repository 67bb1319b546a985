#include "app/language.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/language_table.h"
#include "app/settings_store.h"
#include "app/text_case.h"

namespace {

// Fixed for the whole run once chosen at start-up.
int g_language = 0;
int g_region = 0;

const char* cell(std::size_t row, std::size_t column) {
  return row < kLanguageTableRows ? kLanguageTable[row][column] : nullptr;
}

// The rows in the order of their English keys, equal keys in table order,
// so that a key is found by a binary search instead of a pass over hundreds
// of rows; every window text and message is looked up. Made once: the table
// never changes.
const std::vector<std::pair<std::string_view, std::size_t>>& rowsByKey() {
  static const std::vector<std::pair<std::string_view, std::size_t>> index = [] {
    std::vector<std::pair<std::string_view, std::size_t>> rows;
    for (std::size_t row = 0; row < kLanguageTableRows; ++row) {
      if (const char* english = cell(row, 0)) {
        rows.emplace_back(english, row);
      }
      if (cell(row + 1, 0) == nullptr) {
        break;
      }
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return rows;
  }();
  return index;
}

std::string lookUp(std::string_view key) {
  const auto& rows = rowsByKey();
  const auto found = std::lower_bound(
      rows.begin(), rows.end(), key,
      [](const auto& entry, std::string_view wanted) { return entry.first < wanted; });
  if (found == rows.end() || found->first != key) {
    return std::string(key);
  }
  const char* translation = cell(found->second, static_cast<std::size_t>(g_language));
  return translation != nullptr && *translation != '\0' ? translation : std::string(key);
}

// The language codes of the table's first row, up to the first empty one.
std::vector<std::string> languageCodes() {
  std::vector<std::string> codes;
  for (std::size_t column = 0; column < kLanguageCount; ++column) {
    const char* code = cell(0, column);
    if (code == nullptr || *code == '\0') {
      break;
    }
    codes.emplace_back(code);
  }
  return codes;
}

struct LocaleLanguage {
  const char* locale;  // language_COUNTRY
  const char* code;
};

// The countries each language is offered for; every other locale gets
// English. Chinese of Taiwan stays English on purpose.
constexpr std::array kLocaleLanguages{
    LocaleLanguage{"da_DK", "dk"}, LocaleLanguage{"ja_JP", "jp"}, LocaleLanguage{"ko_KR", "kr"},
    LocaleLanguage{"zh_CN", "cn"}, LocaleLanguage{"zh_HK", "cn"}, LocaleLanguage{"zh_SG", "cn"},
    LocaleLanguage{"de_DE", "de"}, LocaleLanguage{"de_CH", "de"}, LocaleLanguage{"de_AT", "de"},
    LocaleLanguage{"de_LU", "de"}, LocaleLanguage{"de_LI", "de"}, LocaleLanguage{"fr_FR", "fr"},
    LocaleLanguage{"fr_BE", "fr"}, LocaleLanguage{"fr_CA", "fr"}, LocaleLanguage{"fr_CH", "fr"},
    LocaleLanguage{"fr_LU", "fr"}, LocaleLanguage{"it_IT", "it"}, LocaleLanguage{"it_CH", "it"},
    LocaleLanguage{"pt_BR", "pt"}, LocaleLanguage{"pt_PT", "pt"}, LocaleLanguage{"es_ES", "sp"},
    LocaleLanguage{"es_MX", "sp"}, LocaleLanguage{"es_GT", "sp"}, LocaleLanguage{"es_CR", "sp"},
    LocaleLanguage{"es_PA", "sp"}, LocaleLanguage{"es_DO", "sp"}, LocaleLanguage{"es_VE", "sp"},
    LocaleLanguage{"es_CO", "sp"}, LocaleLanguage{"es_PE", "sp"}, LocaleLanguage{"es_AR", "sp"},
    LocaleLanguage{"es_EC", "sp"}, LocaleLanguage{"es_CL", "sp"}, LocaleLanguage{"es_UY", "sp"},
    LocaleLanguage{"es_PY", "sp"}, LocaleLanguage{"es_BO", "sp"}, LocaleLanguage{"es_SV", "sp"},
    LocaleLanguage{"es_HN", "sp"}, LocaleLanguage{"es_NI", "sp"}, LocaleLanguage{"es_PR", "sp"},
    LocaleLanguage{"sk_SK", "sl"}, LocaleLanguage{"cs_CZ", "cz"},
};

// A locale without a country ("de") stands for the language's home country.
constexpr std::array kLanguageOnlyLocales{
    LocaleLanguage{"da", "dk"}, LocaleLanguage{"ja", "jp"}, LocaleLanguage{"ko", "kr"},
    LocaleLanguage{"de", "de"}, LocaleLanguage{"fr", "fr"}, LocaleLanguage{"it", "it"},
    LocaleLanguage{"pt", "pt"}, LocaleLanguage{"es", "sp"}, LocaleLanguage{"sk", "sl"},
    LocaleLanguage{"cs", "cz"},
};

}  // namespace

std::string translateText(std::string_view key) {
  return lookUp(key);
}

std::string translateText8(std::string_view key) {
  return lookUp(key);
}

int currentLanguage() {
  return g_language;
}

void setCurrentLanguage(int language) {
  g_language = language >= 0 && language < static_cast<int>(kLanguageCount) ? language : 0;
}

std::string currentLanguageCode() {
  const char* code = cell(0, static_cast<std::size_t>(g_language));
  return code != nullptr ? code : "";
}

int languageIndexOfCode(std::string_view code) {
  const std::vector<std::string> codes = languageCodes();
  for (std::size_t i = 0; i < codes.size(); ++i) {
    if (equalsIgnoringCase(codes[i], code)) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

int currentRegion() {
  return g_region;
}

void setCurrentRegion(int region) {
  // The threadmill list indexes the catalogue's region flags with it, so a
  // stored value from elsewhere must not reach beyond them.
  g_region = region >= 0 && region < kRegionCount ? region : 0;
}

std::string userLocaleName() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') {
      return value;
    }
  }
  return {};
}

std::string languageCodeForLocale(std::string_view localeName) {
  const std::string_view name = localeName.substr(0, localeName.find_first_of(".@"));
  for (const LocaleLanguage& entry : kLocaleLanguages) {
    if (name == entry.locale) {
      return entry.code;
    }
  }
  for (const LocaleLanguage& entry : kLanguageOnlyLocales) {
    if (name == entry.locale) {
      return entry.code;
    }
  }
  return "us";
}

void chooseLanguage(SettingsStore& store, const std::vector<std::string>& arguments,
                    std::string_view localeName) {
  const std::string derivedCode = languageCodeForLocale(localeName);
  const int derived = std::max(languageIndexOfCode(derivedCode), 0);
  setCurrentRegion(store.getInt("region", 0));

  const std::string stored = store.getText(kLanguageSetting, derivedCode);
  store.setText(kLanguageSetting, stored);

  const std::vector<std::string> codes = languageCodes();
  for (std::size_t i = 0; i < codes.size(); ++i) {
    for (const std::string& argument : arguments) {
      if (equalsIgnoringCase(argument, "/" + codes[i])) {
        setCurrentLanguage(static_cast<int>(i));
        return;
      }
    }
  }
  const int storedLanguage = languageIndexOfCode(stored);
  setCurrentLanguage(storedLanguage >= 0 ? storedLanguage : derived);
}
