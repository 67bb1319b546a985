#pragma once
// What the chosen language needs of the toolkit: a font with the glyphs of its script,
// and Qt's own translations of the standard buttons and the file dialog.

#include <QFontDatabase>
#include <QStringList>
#include <QTranslator>
#include <memory>
#include <string>

// The writing system a language's texts need beyond Latin; Any for a Latin language.
QFontDatabase::WritingSystem writingSystemOf(const std::string& languageCode);

// The preferred families, followed, when none of them can write the language, by an
// installed family that can: Qt draws each character from the first family that has it.
QStringList familiesForLanguage(const QStringList& preferred, const std::string& languageCode);

// The name of Qt's translation file of a language ("qtbase_ja"); empty for English.
QString qtTranslationName(const std::string& languageCode);

// Qt's translations of the language, installed into the application for as long as the
// result lives; null when there are none (English, or the package is missing).
std::unique_ptr<QTranslator> installQtTranslations(const std::string& languageCode);
