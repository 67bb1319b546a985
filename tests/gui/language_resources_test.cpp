// Japanese, Korean and Chinese labels are drawn from a face that has their glyphs, and
// Qt's own buttons and dialogs speak the chosen language.

#include "gui/language_resources.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QRawFont>

#include "app/language.h"
#include "gui/about_texts.h"
#include "gui/window_style.h"
#include "window_fixture.h"

namespace {

// Whether one of the families has a glyph for every character of the text.
bool drawable(const QStringList& families, const QString& text) {
  for (const uint character : text.toUcs4()) {
    bool found = QChar::isSpace(static_cast<char32_t>(character));
    for (const QString& family : families) {
      found = found || QRawFont::fromFont(QFont(family)).supportsCharacter(character);
    }
    if (!found) {
      return false;
    }
  }
  return true;
}

struct ScriptCase {
  const char* code;
  int column;  // of the language table
};

class CjkLanguage : public ::testing::TestWithParam<ScriptCase> {
 protected:
  CjkLanguage() { testApplication(); }
  ~CjkLanguage() override { setCurrentLanguage(0); }
};

TEST_P(CjkLanguage, LabelsAreDrawnFromAFaceWithTheirGlyphs) {
  setCurrentLanguage(GetParam().column);
  const QStringList families = dialogFont(GetParam().code).families();
  for (const char* key : {"Thread Type", "Drill Hole Diameter", "Workpiece Material", "CNC Type"}) {
    const QString label = QString::fromStdString(translateText(key));
    ASSERT_NE(label.toStdString(), key) << "translated";
    EXPECT_TRUE(drawable(families, label))
        << label.toStdString() << " from " << families.join(", ").toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, CjkLanguage,
                         ::testing::Values(ScriptCase{"jp", 2}, ScriptCase{"kr", 3},
                                           ScriptCase{"cn", 4}),
                         [](const auto& param) { return std::string(param.param.code); });

TEST(LanguageFonts, LatinLanguagesKeepTheDialogFaces) {
  testApplication();
  const QStringList preferred{"DejaVu Sans", "Liberation Sans"};
  for (const char* code : {"us", "de", "cz", "sl"}) {
    EXPECT_EQ(familiesForLanguage(preferred, code), preferred) << code;
  }
}

// Every language the program offers, English aside, finds Qt's translations on disk.
TEST(QtTranslations, ExistForEveryOfferedLanguage) {
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  for (const LanguageChoice& language : languageChoices()) {
    const QString name = qtTranslationName(language.code);
    if (language.code == "us") {
      EXPECT_TRUE(name.isEmpty());
      continue;
    }
    EXPECT_TRUE(QFile::exists(folder + "/" + name + ".qm"))
        << language.code << ": " << name.toStdString();
  }
  EXPECT_EQ(qtTranslationName("sl"), "qtbase_sk");  // Slovak, not Slovenian
  EXPECT_EQ(qtTranslationName("jp"), "qtbase_ja");
}

TEST(QtTranslations, TranslateTheStandardButtonsWhileInstalled) {
  testApplication();
  {
    const auto german = installQtTranslations("de");
    ASSERT_NE(german, nullptr);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
  }
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
  EXPECT_EQ(installQtTranslations("us"), nullptr);
}

// The window itself takes the face with the glyphs when started in Japanese.
TEST(LanguageFonts, WindowStartedInJapaneseDrawsItsLabels) {
  testApplication();
  MemorySettingsStore store;
  CVelkToolDlg window(store, VH_DIST_DIR);
  window.startUp({"/jp"});
  const QString label = QString::fromStdString(translateText("Thread Type"));
  setCurrentLanguage(0);
  EXPECT_TRUE(drawable(window.font().families(), label)) << label.toStdString();
}

}  // namespace
