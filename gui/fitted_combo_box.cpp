#include "gui/fitted_combo_box.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

#include "gui/window_position_sync.h"

namespace {

// The style draws the entry one pixel in from each side of the edit field.
constexpr int kEntryInsetPx = 1;

}  // namespace

FittedComboBox::FittedComboBox(QWidget* parent) : QComboBox(parent) {
  connect(this, &QComboBox::currentTextChanged, this, [this] { refit(); });
}

void FittedComboBox::setReason(const QString& reason) {
  reason_ = reason;
  refit();
}

int FittedComboBox::entryRoom() const {
  QStyleOptionComboBox option;
  initStyleOption(&option);
  return style()
             ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this)
             .width() -
         2 * kEntryInsetPx;
}

void FittedComboBox::refit() {
  shown_ = fitLabel(currentText(), font(), entryRoom());
  setToolTip(fittedToolTip(shown_, currentText(), reason_));
  update();
}

void FittedComboBox::resizeEvent(QResizeEvent* event) {
  QComboBox::resizeEvent(event);
  refit();
}

void FittedComboBox::showPopup() {
  // Qt places the list by the position it believes the window has.
  if (QWidget* top = window()) {
    syncWithServerPosition(*top);
  }
  QComboBox::showPopup();
}

void FittedComboBox::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  painter.setPen(palette().color(QPalette::Text));
  QStyleOptionComboBox option;
  initStyleOption(&option);
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  option.currentText = shown_.text;
  painter.setFont(shown_.font);
  painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
