#pragma once
// How wide a text is drawn, measured apart from the window's own fitting.

#include <QChar>
#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <QStringList>

#include <algorithm>

// What an elided text ends in.
inline const QChar kEllipsis(0x2026);

// The width of the widest line of `text` in `font`, in pixels.
inline int widestLine(const QString& text, const QFont& font) {
  const QFontMetrics metrics(font);
  int widest = 0;
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    widest = std::max(widest, metrics.horizontalAdvance(line));
  }
  return widest;
}
