#pragma once
// A label's text in the room its control has where the layout puts it: in the
// window's font while it fits, else in a smaller font down to a limit, and at
// the limit cut with an ellipsis, the whole text then shown as the tip. Used
// for static texts, button texts and the threadmill list's column headers.

#include <QFont>
#include <QString>

class QHeaderView;
class QLabel;
class QPushButton;

// Below this share of the window's font a label is cut rather than shrunk:
// smaller text would be hard to read.
inline constexpr double kSmallestLabelFontScale = 0.8;

struct FittedLabel {
  QFont font;
  QString text;  // as drawn: the whole text, or its start and an ellipsis
  bool elided = false;
};

// The largest font from font down to kSmallestLabelFontScale of it in which
// every line of text is at most roomPx wide; the text elided in the smallest
// when none is.
FittedLabel fitLabel(const QString& text, const QFont& font, int roomPx);

// The tip over a fitted label: the whole text when it was cut, followed by the
// reason the control already gives (a disabled field's, for one).
QString fittedToolTip(const FittedLabel& fitted, const QString& wholeText, const QString& reason);

// The width each kind of control has for its text: a label's contents, a
// button's inside its border and padding, a header section's inside its
// margins.
int textRoomOf(const QLabel& label);
int textRoomOf(const QPushButton& button);
int textRoomOf(const QHeaderView& header, int section);
