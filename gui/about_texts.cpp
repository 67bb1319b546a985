#include "gui/about_texts.h"

#include <cstdio>
#include <fstream>

#include "app/language.h"
#include "app/language_table.h"
#include "app/settings_store.h"
#include "app/text_case.h"
#include "app/wizard_state.h"

namespace {

constexpr const char* kVendorJapaneseHost = "www.norvane.co.jp";

bool isJapanese(const std::string& languageCode) {
  return equalsIgnoringCase(languageCode, "jp");
}

}  // namespace

std::string versionText(int version) {
  char text[64];
  std::snprintf(text, sizeof text, "Velk Helicor v%d.%02d", version / 100, version % 100);
  return text;
}

std::string vendorSiteUrl(const std::string& languageCode, int version) {
  const std::string host = isJapanese(languageCode) ? kVendorJapaneseHost : kVendorHost;
  return "https://" + host + "/?version=" + std::to_string(version) + "&banner=0";
}

std::string toolMakerSiteUrl(const std::string& languageCode) {
  const std::string site = std::string("https://") + kToolMakerHost;
  return isJapanese(languageCode) ? site : site + "/en";
}

std::filesystem::path licenceFile(const std::filesystem::path& programFolder,
                                  const std::string& languageCode) {
  const std::filesystem::path folder = programFolder / "eula";
  std::filesystem::path own = folder / ("license-" + languageCode + ".rtf");
  if (std::ifstream(own, std::ios::binary).is_open()) {
    return own;
  }
  return folder / "license-us.rtf";
}

std::vector<LanguageChoice> languageChoices() {
  std::vector<LanguageChoice> choices;
  for (std::size_t column = 0; column < kLanguageCount; ++column) {
    const char* code = kLanguageTable[0][column];
    const char* name = kLanguageTable[1][column];
    if (code != nullptr && *code != '\0') {
      choices.push_back({static_cast<int>(column), code, name != nullptr ? name : code});
    }
  }
  return choices;
}

void applyAboutChoices(SettingsStore& store, WizardState& state, int languageColumn, int region) {
  if (languageColumn != currentLanguage()) {
    const char* code = kLanguageTable[0][static_cast<std::size_t>(languageColumn)];
    store.setText(kLanguageSetting, code != nullptr ? code : "");
    state.restartRequested = true;
  }
  setCurrentRegion(region);
  store.setText("region", std::to_string(currentRegion()));
}
