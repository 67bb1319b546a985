// Every label, button text and threadmill list header of every page, in every
// language, fits the place the layout gives its control: in a smaller font if
// need be, and cut with an ellipsis only when even the smallest font is too
// wide, the whole text then shown as the tip.

#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionHeader>
#include <QTreeWidget>

#include <algorithm>
#include <string>
#include <vector>

#include "app/language.h"
#include "app/language_table.h"
#include "gui/fitted_combo_box.h"
#include "gui/label_fit.h"
#include "text_width.h"
#include "window_fixture.h"

namespace {

int buttonTextRoom(const QPushButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.rect = button.rect();
  return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
}

int headerTextRoom(const QHeaderView& header, int section) {
  QStyleOptionHeader option;
  option.initFrom(&header);
  option.rect = QRect(0, 0, header.sectionSize(section), header.height());
  return header.style()->subElementRect(QStyle::SE_HeaderLabel, &option, &header).width();
}

// What is wrong with one text as drawn: wider than its room, cut without the
// whole text as its tip, or in a font below the smallest allowed.
void judgeText(const QString& what, const QString& text, const QFont& font, int roomPx,
               const QString& toolTip, const QFont& windowFont, std::vector<std::string>& faults) {
  const int width = widestLine(text, font);
  const QString quoted = what + " \"" + text + "\"";
  if (width > roomPx) {
    faults.push_back(QStringLiteral("%1 is %2 px wide in %3 px")
                         .arg(quoted)
                         .arg(width)
                         .arg(roomPx)
                         .toStdString());
  }
  if (text.contains(kEllipsis)) {
    const QString start = text.left(text.indexOf(kEllipsis));
    if (toolTip.isEmpty() || !toolTip.startsWith(start) || toolTip.startsWith(text)) {
      faults.push_back((quoted + " is cut but its tip is \"" + toolTip + "\"").toStdString());
    }
  }
  const double smallest = windowFont.pointSizeF() * kSmallestLabelFontScale - 0.01;
  if (font.pointSizeF() > 0 && font.pointSizeF() < smallest) {
    faults.push_back(
        QStringLiteral("%1 is in %2 pt").arg(quoted).arg(font.pointSizeF()).toStdString());
  }
}

int entryRoom(const QComboBox& list) {
  QStyleOptionComboBox option;
  option.initFrom(&list);
  option.rect = list.rect();
  option.editable = list.isEditable();
  const QRect field = list.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                   QStyle::SC_ComboBoxEditField, &list);
  return field.width() - 2;  // the style draws the entry a pixel in from each side
}

// The list cuts a cell too wide for its column itself: it may do so only in
// the smallest font, with the whole cell as the tip.
void judgeCells(const QTreeWidget& list, std::vector<std::string>& faults) {
  const int marginPx = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
  const double smallest = list.font().pointSizeF() * kSmallestLabelFontScale;
  for (int row = 0; row < list.topLevelItemCount(); ++row) {
    const QTreeWidgetItem* item = list.topLevelItem(row);
    for (int column = 0; column < list.columnCount() && !item->isFirstColumnSpanned(); ++column) {
      const QString text = item->text(column);
      const int room = list.columnWidth(column) - 2 * marginPx;
      if (widestLine(text, item->font(column)) <= room) {
        continue;
      }
      if (item->font(column).pointSizeF() > smallest + 0.1 || item->toolTip(column) != text) {
        faults.push_back(QStringLiteral("cell \"%1\" is cut in %2 pt with the tip \"%3\"")
                             .arg(text)
                             .arg(item->font(column).pointSizeF())
                             .arg(item->toolTip(column))
                             .toStdString());
      }
    }
  }
}

std::vector<std::string> clippedTexts(QWidget& window) {
  std::vector<std::string> faults;
  const QFont windowFont = window.font();
  for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!child->isVisibleTo(&window)) {
      continue;
    }
    if (auto* label = qobject_cast<QLabel*>(child)) {
      judgeText("label", label->text(), label->font(), label->contentsRect().width(),
                label->toolTip(), windowFont, faults);
    } else if (auto* button = qobject_cast<QPushButton*>(child)) {
      judgeText("button", button->text(), button->font(), buttonTextRoom(*button),
                button->toolTip(), windowFont, faults);
    } else if (auto* entries = qobject_cast<QComboBox*>(child)) {
      auto* fitted = dynamic_cast<FittedComboBox*>(entries);
      if (fitted == nullptr) {
        faults.push_back("a drop-down list draws its entry unfitted");
        continue;
      }
      judgeText("list", fitted->shownEntry().text, fitted->shownEntry().font, entryRoom(*entries),
                entries->toolTip(), windowFont, faults);
    } else if (auto* list = qobject_cast<QTreeWidget*>(child)) {
      judgeCells(*list, faults);
      const QTreeWidgetItem* headers = list->headerItem();
      for (int column = 0; column < list->columnCount(); ++column) {
        judgeText("header", headers->text(column), headers->font(column),
                  headerTextRoom(*list->header(), column), headers->toolTip(column),
                  list->header()->font(), faults);
      }
    }
  }
  return faults;
}

// Also names the cases as they are registered, before any test runs: the
// language of the process stays as it was.
std::string languageCode(int language) {
  const int current = currentLanguage();
  setCurrentLanguage(language);
  std::string code = currentLanguageCode();
  setCurrentLanguage(current);
  return code;
}

class UnclippedText : public WindowTest, public ::testing::WithParamInterface<int> {
 protected:
  UnclippedText() : WindowTest({"/" + languageCode(GetParam())}) {}
  // The window chose the language for the whole process.
  ~UnclippedText() override { setCurrentLanguage(0); }

  void expectNothingClipped(const char* state) {
    QApplication::processEvents();
    const std::vector<std::string> faults = clippedTexts(*window_);
    EXPECT_TRUE(faults.empty()) << GetParam() << ", page " << page() << ", " << state << ":\n  "
                                << ::testing::PrintToString(faults);
  }

  void choose(int id, int choice) {
    form().setChoice(id, choice);
    controller().selectionChanged(id);
  }

  void next(int expectedPage) {
    controller().nextClicked();
    ASSERT_EQ(page(), expectedPage) << (boxes_.empty() ? "" : boxes_.back());
  }

  const std::string code_ = currentLanguageCode();
};

TEST_P(UnclippedText, OnEveryPage) {
  expectNothingClipped("internal thread");
  choose(ctl::kInternalExternal, 1);
  expectNothingClipped("external thread");
  choose(ctl::kInternalExternal, 0);
  chooseListedThread();
  controller().focusLost(ctl::kDrillHole);

  ASSERT_NO_FATAL_FAILURE(next(1));
  expectNothingClipped("threadmills listed");

  ASSERT_NO_FATAL_FAILURE(next(2));
  choose(ctl::kPassCount, form().control(ctl::kPassCount).entries.size() - 1);
  expectNothingClipped("most passes");
  const int materials = static_cast<int>(form().control(ctl::kMaterial).entries.size());
  for (int material = 1; material < materials; ++material) {
    widget<QComboBox>(ctl::kMaterial)->setCurrentIndex(material);  // as the user picks it
    expectNothingClipped(form().chosenEntryText(ctl::kMaterial).c_str());
  }
  widget<QComboBox>(ctl::kMaterial)->setCurrentIndex(0);

  ASSERT_NO_FATAL_FAILURE(next(3));
  choose(ctl::kRadiusCompensation, 1);
  expectNothingClipped("radius compensation");
  auto* cncType = widget<QComboBox>(ctl::kCncType);
  ASSERT_NE(cncType, nullptr);
  cncType->setCurrentIndex(cncType->findText("Grbl"));
  expectNothingClipped("a control without offset numbers");
  cncType->setCurrentIndex(0);
  // The post refuses compensation in the control for this tool's lead arcs.
  choose(ctl::kRadiusCompensation, 0);
  expectNothingClipped("no radius compensation");

  ASSERT_NO_FATAL_FAILURE(next(4));
  expectNothingClipped("program generated");
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, UnclippedText,
                         ::testing::Range(0, static_cast<int>(kLanguageCount)),
                         [](const auto& test) { return languageCode(test.param); });

}  // namespace
