#include "gui/language_resources.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <array>
#include <string_view>

namespace {

struct LanguageNeeds {
  std::string_view code;  // the language table's code
  QFontDatabase::WritingSystem script;
  const char* qtLocale;  // suffix of Qt's translation file
};

// Qt ships Brazilian Portuguese only, the closest to Portugal's of what there is.
constexpr std::array kLanguages{
    LanguageNeeds{"dk", QFontDatabase::Any, "da"},
    LanguageNeeds{"jp", QFontDatabase::Japanese, "ja"},
    LanguageNeeds{"kr", QFontDatabase::Korean, "ko"},
    LanguageNeeds{"cn", QFontDatabase::SimplifiedChinese, "zh_CN"},
    LanguageNeeds{"de", QFontDatabase::Any, "de"},
    LanguageNeeds{"fr", QFontDatabase::Any, "fr"},
    LanguageNeeds{"it", QFontDatabase::Any, "it"},
    LanguageNeeds{"pt", QFontDatabase::Any, "pt_BR"},
    LanguageNeeds{"sp", QFontDatabase::Any, "es"},
    LanguageNeeds{"sl", QFontDatabase::Any, "sk"},
    LanguageNeeds{"cz", QFontDatabase::Any, "cs"},
};

const LanguageNeeds* needsOf(const std::string& languageCode) {
  for (const LanguageNeeds& language : kLanguages) {
    if (language.code == languageCode) {
      return &language;
    }
  }
  return nullptr;
}

bool canWrite(const QString& family, QFontDatabase::WritingSystem script) {
  return QFontDatabase::writingSystems(family).contains(script);
}

}  // namespace

QFontDatabase::WritingSystem writingSystemOf(const std::string& languageCode) {
  const LanguageNeeds* needs = needsOf(languageCode);
  return needs != nullptr ? needs->script : QFontDatabase::Any;
}

QStringList familiesForLanguage(const QStringList& preferred, const std::string& languageCode) {
  const QFontDatabase::WritingSystem script = writingSystemOf(languageCode);
  if (script == QFontDatabase::Any) {
    return preferred;
  }
  for (const QString& family : preferred) {
    if (canWrite(family, script)) {
      return preferred;
    }
  }
  // A proportional face of the desktop's own before a fixed-pitch or private one.
  QString found;
  for (const QString& family : QFontDatabase::families(script)) {
    if (QFontDatabase::isPrivateFamily(family)) {
      continue;
    }
    if (!QFontDatabase::isFixedPitch(family)) {
      found = family;
      break;
    }
    if (found.isEmpty()) {
      found = family;
    }
  }
  QStringList families = preferred;
  if (!found.isEmpty()) {
    families << found;
  }
  return families;
}

QString qtTranslationName(const std::string& languageCode) {
  const LanguageNeeds* needs = needsOf(languageCode);
  return needs != nullptr ? QStringLiteral("qtbase_") + needs->qtLocale : QString();
}

std::unique_ptr<QTranslator> installQtTranslations(const std::string& languageCode) {
  const QString name = qtTranslationName(languageCode);
  if (name.isEmpty()) {
    return nullptr;
  }
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(translator.get())) {
    return nullptr;
  }
  return translator;
}
