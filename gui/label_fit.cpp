#include "gui/label_fit.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionHeader>
#include <algorithm>
#include <cmath>

namespace {

// Each try is this much smaller than the one before, as a share of the
// window's font: fine enough that no size that fits is skipped by much.
constexpr double kFontScaleStep = 0.025;

QFont scaled(const QFont& font, double scale) {
  QFont smaller = font;
  if (font.pointSizeF() > 0) {
    smaller.setPointSizeF(font.pointSizeF() * scale);
  } else {
    // Rounded up: a whole pixel down could go below the limit.
    smaller.setPixelSize(std::max(1, static_cast<int>(std::ceil(font.pixelSize() * scale - 1e-9))));
  }
  return smaller;
}

int widestLine(const QStringList& lines, const QFontMetrics& metrics) {
  int widest = 0;
  for (const QString& line : lines) {
    widest = std::max(widest, metrics.horizontalAdvance(line));
  }
  return widest;
}

}  // namespace

FittedLabel fitLabel(const QString& text, const QFont& font, int roomPx) {
  const QStringList lines = text.split(QLatin1Char('\n'));
  QFont tried = font;
  for (int step = 0;; ++step) {
    const double scale = 1.0 - kFontScaleStep * step;
    if (scale < kSmallestLabelFontScale - kFontScaleStep / 2) {
      break;
    }
    tried = scaled(font, scale);
    if (widestLine(lines, QFontMetrics(tried)) <= roomPx) {
      return {tried, text, false};
    }
  }
  const QFontMetrics metrics(tried);
  QStringList elidedLines;
  for (const QString& line : lines) {
    elidedLines << metrics.elidedText(line, Qt::ElideRight, roomPx);
  }
  return {tried, elidedLines.join(QLatin1Char('\n')), true};
}

QString fittedToolTip(const FittedLabel& fitted, const QString& wholeText, const QString& reason) {
  if (!fitted.elided) {
    return reason;
  }
  return reason.isEmpty() ? wholeText : wholeText + QLatin1Char('\n') + reason;
}

int textRoomOf(const QLabel& label) {
  const int indent = std::max(label.indent(), 0);
  return label.contentsRect().width() - 2 * label.margin() - indent;
}

int textRoomOf(const QPushButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.rect = button.rect();
  option.text = button.text();
  return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
}

int textRoomOf(const QHeaderView& header, int section) {
  QStyleOptionHeader option;
  option.initFrom(&header);
  option.rect = QRect(0, 0, header.sectionSize(section), header.height());
  option.section = section;
  return header.style()->subElementRect(QStyle::SE_HeaderLabel, &option, &header).width();
}
