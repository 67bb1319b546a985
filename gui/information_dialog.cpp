#include "gui/information_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

#include "gui/qt_text.h"

namespace {

// What a window manager's title bar and frame take from the screen's room.
constexpr int kWindowFrameHeight = 64;
constexpr int kWindowFrameWidth = 16;
constexpr int kSectionGap = 10;
constexpr int kLabelValueGap = 18;

std::size_t linesOf(const InformationSection& section) {
  return section.rows.size() + 1;  // the title and the rows
}

// The first of the sections that go into the second column: a section stays in the
// first while its middle line lies in the first half of all lines, so that the columns
// are about as long.
std::size_t secondColumnStart(const InformationTable& table) {
  std::size_t total = 0;
  for (const InformationSection& section : table) {
    total += linesOf(section);
  }
  std::size_t first = 0;
  for (std::size_t before = 0; first < table.size() && 2 * before + linesOf(table[first]) <= total;
       ++first) {
    before += linesOf(table[first]);
  }
  return std::max<std::size_t>(first, 1);
}

QWidget* columnOf(const InformationTable& table, std::size_t from, std::size_t to) {
  auto* column = new QWidget;
  auto* grid = new QGridLayout(column);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(kLabelValueGap);
  int row = 0;
  for (std::size_t s = from; s < to; ++s) {
    if (s > from) {
      grid->setRowMinimumHeight(row++, kSectionGap);
    }
    auto* title = new QLabel(qt(table[s].title));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    grid->addWidget(title, row++, 0, 1, 2);
    for (const InformationRow& line : table[s].rows) {
      grid->addWidget(new QLabel(qt(line.label)), row, 0);
      auto* value = new QLabel(qt(line.value));
      value->setTextInteractionFlags(Qt::TextSelectableByMouse);
      grid->addWidget(value, row++, 1);
    }
  }
  grid->setRowStretch(row, 1);
  return column;
}

}  // namespace

std::unique_ptr<QDialog> makeInformationDialog(QWidget* parent, const QString& title,
                                               const InformationTable& table,
                                               const QSize& available) {
  auto dialog = std::make_unique<QDialog>(parent);
  dialog->setWindowTitle(title);

  auto* content = new QWidget;
  auto* columns = new QHBoxLayout(content);
  const std::size_t split = std::min(secondColumnStart(table), table.size());
  columns->addWidget(columnOf(table, 0, split), 0, Qt::AlignTop);
  if (split < table.size()) {
    columns->addSpacing(2 * kLabelValueGap);
    columns->addWidget(columnOf(table, split, table.size()), 0, Qt::AlignTop);
  }
  columns->addStretch(1);

  auto* scroll = new QScrollArea;
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setWidget(content);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog.get(), &QDialog::accept);

  auto* layout = new QVBoxLayout(dialog.get());
  layout->addWidget(scroll, 1);
  layout->addWidget(buttons);

  // As large as the content asks, up to the room the screen gives; beyond that the
  // content scrolls and OK stays where it is.
  const QSize wanted = content->sizeHint();
  const QMargins margins = layout->contentsMargins();
  const int scrollBar = scroll->verticalScrollBar()->sizeHint().width();
  const int width = wanted.width() + margins.left() + margins.right() + scrollBar;
  const int height = wanted.height() + margins.top() + margins.bottom() + layout->spacing() +
                     buttons->sizeHint().height();
  dialog->resize(std::min(width, available.width() - kWindowFrameWidth),
                 std::min(height, available.height() - kWindowFrameHeight));
  return dialog;
}
