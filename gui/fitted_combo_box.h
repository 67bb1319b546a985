#pragma once
// A drop-down list whose closed box shows the chosen entry as a label is
// shown (gui/label_fit.h): smaller when it is too wide for the box, cut at
// the limit with the whole entry as the tip. The open list shows every entry
// whole.

#include <QComboBox>
#include <QString>

#include "gui/label_fit.h"

class FittedComboBox : public QComboBox {
 public:
  explicit FittedComboBox(QWidget* parent);

  // The tip the list gives of itself, kept below the whole entry when cut.
  void setReason(const QString& reason);
  // The chosen entry as the closed box draws it.
  const FittedLabel& shownEntry() const { return shown_; }
  // The width the closed box has for the chosen entry.
  int entryRoom() const;
  // Opens the list at the field, where the window really is.
  void showPopup() override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void refit();

  QString reason_;
  FittedLabel shown_;
};
