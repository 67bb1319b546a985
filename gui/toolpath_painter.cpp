#include "gui/toolpath_painter.h"

#include <QColor>
#include <QPen>
#include <QPointF>
#include <QPolygonF>

#include "app/language.h"
#include "gui/qt_text.h"

namespace {

constexpr double kMarginPx = 16.0;

QColor colourOf(Stroke stroke, int pass) {
  return QColor(QString::fromLatin1(strokeColour(stroke, pass)));
}

void paintView(QPainter& painter, const QRectF& cell, const PictureView& view) {
  const ViewFit fit = fitView(view, cell.width(), cell.height(), kMarginPx);
  const auto at = [&](double x, double y) {
    const auto [px, py] = fit.place(x, y);
    return QPointF(cell.left() + px, cell.top() + py);
  };
  painter.setPen(QColor(0x2e, 0x40, 0x53));
  painter.drawText(QPointF(cell.left() + kMarginPx, cell.top() + 14.0),
                   qt(translateText(view.title)));
  for (const PictureCircle& c : view.circles) {
    QPen pen(colourOf(c.stroke, 0));
    pen.setStyle(c.stroke == Stroke::Tool ? Qt::DotLine : Qt::SolidLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(at(c.x, c.y), c.radius * fit.scale, c.radius * fit.scale);
  }
  for (const PicturePolyline& line : view.lines) {
    QPen pen(colourOf(line.stroke, line.pass));
    pen.setWidthF(line.stroke == Stroke::Helix ? 1.5 : 1.0);
    pen.setStyle(line.stroke == Stroke::Rapid ? Qt::DashLine : Qt::SolidLine);
    painter.setPen(pen);
    QPolygonF points;
    for (const auto& [x, y] : line.points) {
      points << at(x, y);
    }
    painter.drawPolyline(points);
  }
}

}  // namespace

void paintToolpathPicture(QPainter& painter, const QRectF& area, const ToolpathPicture& picture) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(area, Qt::white);
  const QRectF left(area.left(), area.top(), area.width() / 2.0, area.height());
  const QRectF right(area.left() + area.width() / 2.0, area.top(), area.width() / 2.0,
                     area.height());
  paintView(painter, left, picture.top);
  paintView(painter, right, picture.side);
  painter.restore();
}
