// The "Thread Info" window fits the screen it is shown on, with OK in view, and its
// labels and values stand in aligned columns.

#include "gui/information_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <set>

#include "app/language.h"
#include "toolpath/thread_info_text.h"
#include "window_fixture.h"

namespace {

// The longest table a job makes: four passes, a taper, in the language of the longest
// labels.
InformationTable longestThreadInfo() {
  ToolpathParameters p;
  p.passCount = kMaxPasses;
  p.taperAngle = 1.79;
  ThreadInfoSource s;
  s.threadLabel = "NPTF 1 1/2-11.5";
  s.toolBodyName = "TMC 25.4-11.5 NPT";
  setCurrentLanguage(5);  // German
  InformationTable table = buildThreadInfo(p, s);
  setCurrentLanguage(0);
  return table;
}

struct ShownDialog {
  std::unique_ptr<QDialog> dialog;
  QPushButton* ok = nullptr;
  QScrollArea* scroll = nullptr;
};

ShownDialog show(const InformationTable& table, QSize screen) {
  testApplication();
  ShownDialog shown;
  shown.dialog = makeInformationDialog(nullptr, "Gewindeinfo", table, screen);
  shown.dialog->show();
  QApplication::processEvents();
  auto* buttons = shown.dialog->findChild<QDialogButtonBox*>();
  shown.ok = buttons != nullptr ? buttons->button(QDialogButtonBox::Ok) : nullptr;
  shown.scroll = shown.dialog->findChild<QScrollArea*>();
  return shown;
}

bool insideDialog(const QWidget& widget, const QDialog& dialog) {
  const QRect place(widget.mapTo(&dialog, QPoint(0, 0)), widget.size());
  return dialog.rect().contains(place);
}

TEST(InformationDialog, FitsA1280By800ScreenWithOkInView) {
  const ShownDialog shown = show(longestThreadInfo(), QSize(1280, 800));
  ASSERT_TRUE(shown.ok != nullptr && shown.scroll != nullptr);
  // The title bar and frame of the window manager come on top.
  EXPECT_LE(shown.dialog->height(), 800 - 60);
  EXPECT_LE(shown.dialog->width(), 1280);
  EXPECT_TRUE(insideDialog(*shown.ok, *shown.dialog));
  EXPECT_EQ(shown.scroll->verticalScrollBar()->maximum(), 0) << "everything in view at once";
}

TEST(InformationDialog, ScrollsOnASmallScreenAndKeepsOkInView) {
  const ShownDialog shown = show(longestThreadInfo(), QSize(800, 400));
  ASSERT_TRUE(shown.ok != nullptr && shown.scroll != nullptr);
  EXPECT_LE(shown.dialog->height(), 400);
  EXPECT_TRUE(insideDialog(*shown.ok, *shown.dialog));
  EXPECT_GT(shown.scroll->verticalScrollBar()->maximum(), 0);
}

// In each column of sections every label starts at one x and every value at another, to
// the right of the widest label, on its label's line.
TEST(InformationDialog, LabelsAndValuesStandInAlignedColumns) {
  const InformationTable table = longestThreadInfo();
  const ShownDialog shown = show(table, QSize(1280, 800));
  const auto grids = shown.dialog->findChildren<QGridLayout*>();
  ASSERT_EQ(grids.size(), 2) << "two columns of sections";
  std::size_t rows = 0;
  for (const QGridLayout* grid : grids) {
    std::set<int> labelX;
    std::set<int> valueX;
    int labelRight = 0;
    for (int row = 0; row < grid->rowCount(); ++row) {
      const QLayoutItem* label = grid->itemAtPosition(row, 0);
      const QLayoutItem* value = grid->itemAtPosition(row, 1);
      if (label == nullptr || value == nullptr || label == value) {
        continue;  // a gap or a section title across both columns
      }
      ++rows;
      labelX.insert(label->geometry().left());
      valueX.insert(value->geometry().left());
      labelRight = std::max(labelRight, label->widget()->x() + label->widget()->sizeHint().width());
      EXPECT_EQ(label->geometry().top(), value->geometry().top());
    }
    EXPECT_EQ(labelX.size(), 1u);
    ASSERT_EQ(valueX.size(), 1u);
    EXPECT_GT(*valueX.begin(), labelRight);
  }
  std::size_t tableRows = 0;
  for (const InformationSection& section : table) {
    tableRows += section.rows.size();
  }
  EXPECT_EQ(rows, tableRows);
}

}  // namespace
