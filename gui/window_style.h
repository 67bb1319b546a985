#pragma once
// The window's colours, its dialog font and its metrics, and the look of its
// labels and buttons.

#include <QColor>
#include <QFont>
#include <QString>
#include <string>

#include "gui/window_geometry.h"

inline const QColor kBlue{20, 83, 164};
inline const QColor kDarkBlue{15, 63, 122};
inline const QColor kSilver{192, 192, 192};
inline const QColor kWhite{255, 255, 255};

// The dialog font: "MS Shell Dlg" at 8 points, or the nearest sans serif face, with a
// face that has the glyphs of the language after them (see familiesForLanguage).
QFont dialogFont(const std::string& languageCode);
// The average character width and height of a dialog font.
DialogBase dialogBaseOf(const QFont& font);
// The bold font 1.3 times as high that version lines and page captions use.
QFont headingFont(const QFont& font);

// White text on the blue for the labels and buttons of the window named "wizard"
// (and not of the boxes and dialogs it opens).
QString windowStyleSheet();
