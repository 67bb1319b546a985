#include "gui/velk_tool_dlg.h"

#include <QClipboard>
#include <QComboBox>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "app/language.h"
#include "catalogue/tool_record.h"
#include "gui/window_style.h"
#include "output/toolpath_picture.h"
#include "tools/wheader_ctrl.h"
#include "window_fixture.h"

namespace {

PixelRect pixelRectOf(const QWidget& widget) {
  const QRect r = widget.geometry();
  return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

QPoint centreOf(const PixelRect& rect) {
  return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

WindowFrame frameOf(CVelkToolDlg& window) {
  WindowFrame frame;
  frame.clientWidth = window.width();
  frame.clientHeight = window.height();
  frame.captionLeft = window.view().widgetOf(ctl::kCaption)->x();
  frame.languageButtonBottom = window.view().placeOf(ctl::kLanguageRegion).bottom;
  return frame;
}

QColor pixelAt(QWidget& window, QPoint at) {
  const QImage image = window.grab().toImage();
  const qreal ratio = image.devicePixelRatio();
  return image.pixelColor(static_cast<int>(at.x() * ratio), static_cast<int>(at.y() * ratio));
}

using WizardWindow = WindowTest;

TEST_F(WizardWindow, SizeComesFromTheDialogFontsMetrics) {
  const PixelRect expected = windowRect(dialogBaseOf(dialogFont(currentLanguageCode())));
  EXPECT_EQ(window_->width(), expected.width());
  EXPECT_EQ(window_->height(), expected.height());
  EXPECT_TRUE(window_->windowFlags().testFlag(Qt::FramelessWindowHint));
}

TEST_F(WizardWindow, ThreadmillListAndNcCodeShareTheirRectangle) {
  const PixelRect expected =
      sharedListRect(window_->view().placeOf(ctl::kClass), window_->view().placeOf(ctl::kNext));
  EXPECT_EQ(pixelRectOf(*window_->view().widgetOf(ctl::kThreadmillList)), expected);
  EXPECT_EQ(pixelRectOf(*window_->view().widgetOf(ctl::kNcCode)), expected);
}

TEST_F(WizardWindow, CaptionIsBoldAndOnePointThreeTimesHigher) {
  auto* caption = widget<QLabel>(ctl::kCaption);
  ASSERT_NE(caption, nullptr);
  EXPECT_TRUE(caption->font().bold());
  EXPECT_EQ(QFontInfo(caption->font()).pixelSize(),
            captionFontHeight(QFontInfo(dialogFont(currentLanguageCode())).pixelSize()));
  EXPECT_LE(caption->geometry().bottom() + 1, 30);
  EXPECT_EQ(caption->text().toStdString(), "Specify Thread Size");
  EXPECT_EQ(window_->windowTitle().toStdString(),
            "Velk Helicor - Powered By Norvane CAM Technology");
}

TEST_F(WizardWindow, PaintsTheTitleRuleBannerPanelAndPictureFrame) {
  const WindowFrame frame = frameOf(*window_);
  EXPECT_EQ(pixelAt(*window_, {frame.margin() + 40, 31}), kSilver);
  EXPECT_EQ(pixelAt(*window_, {frame.margin() + 40, 35}), kBlue);
  EXPECT_EQ(pixelAt(*window_, {frame.margin(), frame.bannerPanel().top}), kDarkBlue);
  EXPECT_EQ(pixelAt(*window_, {frame.margin() - 1, frame.bannerPanel().top}), kBlue);
  // Page 0 shows the internal thread in its dark-blue frame right of the
  // second column.
  EXPECT_EQ(controller().state().pictureIndex, 12);
  const FormView& view = window_->view();
  const PixelRect square = pictureSquare(
      {view.placeOf(ctl::kNext), view.placeOf(ctl::kCaption), view.placeOf(ctl::kClass),
       view.placeOf(ctl::kDiameterList), view.placeOf(ctl::kInternalExternal)});
  EXPECT_EQ(pixelAt(*window_, {square.left - 1, square.top + 20}), kDarkBlue);
  EXPECT_EQ(pixelAt(*window_, {square.left - 2, square.top + 20}), kBlue);
  // Page 2 frames the milling direction in the same square.
  chooseListedThread();
  controller().nextClicked();
  controller().nextClicked();
  ASSERT_EQ(page(), 2);
  EXPECT_GE(controller().state().pictureIndex, 3);
  EXPECT_EQ(pixelAt(*window_, {square.left - 1, square.top + 20}), kDarkBlue);
}

TEST_F(WizardWindow, TitleButtonTurnsSilverUnderThePointer) {
  const WindowFrame frame = frameOf(*window_);
  const QPoint corner(frame.closeButton().left, frame.closeButton().top);
  EXPECT_EQ(pixelAt(*window_, corner), kBlue);
  QMouseEvent move(QEvent::MouseMove, QPointF(centreOf(frame.closeButton())),
                   window_->mapToGlobal(QPointF(centreOf(frame.closeButton()))), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(window_.get(), &move);
  EXPECT_EQ(pixelAt(*window_, corner), kSilver);
  EXPECT_EQ(pixelAt(*window_, {frame.minimizeButton().left, frame.minimizeButton().top}), kBlue);
}

TEST_F(WizardWindow, PressOnCloseReleasedOnMinimizeMinimizes) {
  const WindowFrame frame = frameOf(*window_);
  QTest::mousePress(window_.get(), Qt::LeftButton, {}, centreOf(frame.closeButton()));
  QTest::mouseRelease(window_.get(), Qt::LeftButton, {}, centreOf(frame.minimizeButton()));
  EXPECT_TRUE(window_->windowState().testFlag(Qt::WindowMinimized));
  EXPECT_FALSE(controller().closed());
}

TEST_F(WizardWindow, CloseSquareClosesThroughTheClosePath) {
  const WindowFrame frame = frameOf(*window_);
  QTest::mouseClick(window_.get(), Qt::LeftButton, {}, centreOf(frame.closeButton()));
  EXPECT_TRUE(controller().closed());
  EXPECT_FALSE(window_->isVisible());
  EXPECT_EQ(store_.getText("m_p4_program_name", ""), "1001") << "the close path saves";
}

TEST_F(WizardWindow, EscapeClosesThroughTheClosePath) {
  form().setText(ctl::kProgramName, "O4711");
  QTest::keyClick(window_.get(), Qt::Key_Escape);
  EXPECT_TRUE(controller().closed());
  EXPECT_EQ(store_.getText("m_p4_program_name", ""), "O4711");
}

// Enter reaches the window from whatever control has the focus and moves on
// exactly one page; none of these controls may use it for itself.
TEST_F(WizardWindow, EnterFromAnyControlGoesOnOnePage) {
  chooseListedThread();
  form().setChoice(ctl::kRadiusCompensation, 0);
  struct Press {
    int page;
    int control;
  };
  for (const Press& press : {Press{0, ctl::kLengthDepth}, Press{1, ctl::kThreadmillList},
                             Press{2, ctl::kMaterial}, Press{3, ctl::kCncType}}) {
    ASSERT_EQ(page(), press.page);
    QWidget* focused = window_->view().widgetOf(press.control);
    ASSERT_NE(focused, nullptr);
    focused->setFocus();
    QTest::keyClick(focused, Qt::Key_Return);
    EXPECT_EQ(page(), press.page + 1) << "control " << press.control;
  }
  ASSERT_EQ(page(), 4);
  EXPECT_TRUE(boxes_.empty());
  EXPECT_FALSE(controller().closed());
}

TEST_F(WizardWindow, EnterOnAClosedDropDownOfTheFirstPageGoesOn) {
  chooseListedThread();
  auto* pitch = widget<QComboBox>(ctl::kPitch);
  ASSERT_NE(pitch, nullptr);
  pitch->setFocus();
  QTest::keyClick(pitch, Qt::Key_Enter);
  EXPECT_EQ(page(), 1);
}

// On the NC Code page Enter neither copies, saves, goes back nor closes,
// wherever the focus is.
TEST_F(WizardWindow, EnterDoesNothingOnTheNcCodePage) {
  chooseListedThread();
  form().setChoice(ctl::kRadiusCompensation, 0);
  for (int next = 0; next < 4; ++next) {
    controller().nextClicked();
  }
  ASSERT_EQ(page(), 4);
  const std::string program = form().text(ctl::kNcCode);
  QApplication::clipboard()->setText("before");
  for (int id : {ctl::kNcCode, ctl::kCopy, ctl::kSave, ctl::kPrev, ctl::kStart}) {
    QWidget* focused = window_->view().widgetOf(id);
    ASSERT_NE(focused, nullptr);
    focused->setFocus();
    QTest::keyClick(focused, Qt::Key_Return);
  }
  EXPECT_EQ(page(), 4);
  EXPECT_EQ(form().text(ctl::kNcCode), program);
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "before");
  EXPECT_TRUE(boxes_.empty());
  EXPECT_FALSE(controller().closed());
}

TEST_F(WizardWindow, EscapeAsksBeforeLosingAProgramThatWasNeverKept) {
  chooseListedThread();
  form().setChoice(ctl::kRadiusCompensation, 0);
  for (int next = 0; next < 4; ++next) {
    controller().nextClicked();
  }
  ASSERT_EQ(page(), 4);
  QTest::keyClick(window_.get(), Qt::Key_Escape);
  EXPECT_EQ(boxes_, (std::vector<std::string>{
                        "The NC program was neither saved nor copied. Close and lose it?"}));
  boxes_.clear();
  if (!controller().closed()) {
    // Once copied, the program is not lost by closing.
    QTest::mouseClick(window_->view().widgetOf(ctl::kCopy), Qt::LeftButton);
    boxes_.clear();
    QTest::keyClick(window_.get(), Qt::Key_Escape);
    EXPECT_TRUE(boxes_.empty());
    EXPECT_TRUE(controller().closed());
  }
}

TEST_F(WizardWindow, UserChoicesReachTheControllerAndTheModelReachesTheWidgets) {
  auto* side = widget<QComboBox>(ctl::kInternalExternal);
  ASSERT_NE(side, nullptr);
  side->setCurrentIndex(1);  // as the user picks "External"
  EXPECT_EQ(form().choice(ctl::kInternalExternal), 1);
  EXPECT_EQ(controller().state().pictureIndex, 13);

  auto* program = widget<QLineEdit>(ctl::kProgramName);
  form().setText(ctl::kProgramName, "O0815");
  EXPECT_EQ(program->text().toStdString(), "O0815");

  auto* length = widget<QLineEdit>(ctl::kLengthDepth);
  QTest::keyClicks(length, "7");
  EXPECT_EQ(form().text(ctl::kLengthDepth), length->text().toStdString());
}

// The widgets of the pages not shown are made after the first paint, out of
// the controls' order; the window must still stack them, and Tab must still
// walk them, in the controls' order, with every widget showing its control.
TEST_F(WizardWindow, AfterTheFirstPaintEveryControlHasItsWidgetInTheControlsOrder) {
  QApplication::processEvents();  // the work queued behind the first paint
  std::vector<const QWidget*> byControl;
  for (const Control& control : form().controls()) {
    const QWidget* made = window_->view().widgetOf(control.id);
    if (control.id == 0 || made == nullptr) {
      continue;
    }
    byControl.push_back(made);
    EXPECT_EQ(made->isVisibleTo(window_.get()), control.visible) << control.id;
  }
  ASSERT_GT(byControl.size(), 40u);
  const auto isControlWidget = [&](const QObject* child) {
    return std::find(byControl.begin(), byControl.end(), child) != byControl.end();
  };
  std::vector<const QWidget*> stacked;
  for (const QObject* child : window_->children()) {
    if (isControlWidget(child)) {
      stacked.push_back(static_cast<const QWidget*>(child));
    }
  }
  EXPECT_EQ(stacked, byControl) << "the later control lies above the earlier";
  // Tab passes over the widgets that take no focus.
  std::vector<const QWidget*> focusable;
  std::copy_if(byControl.begin(), byControl.end(), std::back_inserter(focusable),
               [](const QWidget* w) { return w->focusPolicy() != Qt::NoFocus; });
  ASSERT_GT(focusable.size(), 20u);
  std::vector<const QWidget*> tabbed;
  const QWidget* step = focusable.front();
  do {
    if (std::find(focusable.begin(), focusable.end(), step) != focusable.end()) {
      tabbed.push_back(step);
    }
    step = step->nextInFocusChain();
  } while (step != focusable.front() && tabbed.size() <= focusable.size());
  EXPECT_EQ(tabbed, focusable) << "the focus chain follows the controls";
  EXPECT_EQ(widget<QLabel>(ctl::kCaption)->text().toStdString(), form().text(ctl::kCaption));
  EXPECT_FALSE(window_->windowIcon().isNull());
}

TEST_F(WizardWindow, PagesShowTheirControlsWithTheirLabels) {
  const QWidget* threadType = window_->view().widgetOf(ctl::kThreadType);
  EXPECT_TRUE(threadType->isVisible());
  chooseListedThread();
  controller().nextClicked();
  EXPECT_FALSE(threadType->isVisible());
  EXPECT_TRUE(window_->view().widgetOf(ctl::kThreadmillList)->isVisible());
  EXPECT_FALSE(window_->view().widgetOf(ctl::kNcCode)->isVisible());
  EXPECT_TRUE(window_->view().widgetOf(ctl::kPrev)->isEnabled());
  // The labels of page 0 went with their fields.
  int labels = 0;
  for (const QLabel* label : window_->findChildren<QLabel*>()) {
    if (label->text() == "Thread Type" || label->text() == "Drill Hole Diameter") {
      ++labels;
      EXPECT_FALSE(label->isVisible()) << label->text().toStdString();
    }
  }
  EXPECT_EQ(labels, 2);
}

TEST_F(WizardWindow, ThreadmillColumnsShareTheListsWidth) {
  chooseListedThread();
  controller().nextClicked();
  ASSERT_EQ(page(), 1);
  auto* list = widget<QTreeWidget>(ctl::kThreadmillList);
  ASSERT_NE(list, nullptr);
  ASSERT_GT(list->topLevelItemCount(), 0);
  const std::vector<int> expected =
      WHeaderCtrl(form(), ctl::kThreadmillList).columnWidths(list->viewport()->width());
  ASSERT_EQ(list->columnCount(), 9);
  for (int column = 0; column < 9; ++column) {
    EXPECT_EQ(list->columnWidth(column), expected[static_cast<std::size_t>(column)]) << column;
  }
  // The lengths carry their unit, and the header still fits its column.
  for (int column = 4; column <= 7; ++column) {
    const QString title = list->headerItem()->text(column);
    EXPECT_TRUE(title.endsWith(" (mm)")) << title.toStdString();
    EXPECT_LT(list->header()->fontMetrics().horizontalAdvance(title), list->columnWidth(column))
        << title.toStdString();
  }
  EXPECT_TRUE(list->headerItem()->textAlignment(4) & Qt::AlignRight);
  EXPECT_TRUE(list->headerItem()->textAlignment(1) & Qt::AlignLeft);
  EXPECT_EQ(list->selectedItems().size(), 1);
}

TEST_F(WizardWindow, ChoosingAnotherThreadmillRowShowsItsPictures) {
  chooseListedThread();
  controller().nextClicked();
  auto* list = widget<QTreeWidget>(ctl::kThreadmillList);
  ASSERT_GE(list->topLevelItemCount(), 2);
  list->setCurrentItem(list->topLevelItem(1));
  EXPECT_EQ(form().choice(ctl::kThreadmillList), 1);
  const ToolRecord& row =
      processCatalogue().tools.at(static_cast<int>(form().choiceData(ctl::kThreadmillList)));
  const ThreadmillPictures& shown = window_->wizard().toolPage().memory.pictures;
  EXPECT_EQ(shown.type_picture, row.picture_1);
  EXPECT_EQ(shown.detail_picture, row.picture_2);
}

TEST_F(WizardWindow, DoubleClickOnAThreadmillActsAsNext) {
  chooseListedThread();
  controller().nextClicked();
  auto* list = widget<QTreeWidget>(ctl::kThreadmillList);
  ASSERT_GT(list->topLevelItemCount(), 0);
  const QRect row = list->visualItemRect(list->topLevelItem(0));
  int doubleClicks = 0;
  QObject::connect(list, &QTreeWidget::itemDoubleClicked, [&] { ++doubleClicks; });
  // A double click is the second click of a pair.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
  EXPECT_EQ(doubleClicks, 1);
  EXPECT_EQ(page(), 2);
}

TEST_F(WizardWindow, FocusedPassCountListShowsItsIllustration) {
  chooseListedThread();
  controller().nextClicked();
  controller().nextClicked();
  ASSERT_EQ(page(), 2);
  window_->activateWindow();
  QApplication::setActiveWindow(window_.get());
  auto* passes = widget<QComboBox>(ctl::kPassCount);
  form().showControl(ctl::kPassCount, true);
  form().setChoice(ctl::kPassCount, 2);
  passes->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), passes);
  EXPECT_EQ(controller().state().pictureIndex, 10) << "three passes";
  window_->view().widgetOf(ctl::kCuttingSpeed)->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  EXPECT_GE(controller().state().pictureIndex, 3);
  EXPECT_LE(controller().state().pictureIndex, 6);
}

TEST_F(WizardWindow, CopyPutsTheProgramOnTheClipboard) {
  chooseListedThread();
  form().setChoice(ctl::kRadiusCompensation, 0);
  for (int next = 0; next < 4; ++next) {
    controller().nextClicked();
  }
  ASSERT_EQ(page(), 4);
  const std::string program = form().text(ctl::kNcCode);
  ASSERT_NE(program.find("M30"), std::string::npos) << "the post processor wrote the program";
  EXPECT_EQ(widget<QPlainTextEdit>(ctl::kNcCode)->toPlainText().toStdString(), program);
  QApplication::clipboard()->setText("before");
  QTest::mouseClick(window_->view().widgetOf(ctl::kCopy), Qt::LeftButton);
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), program);
  EXPECT_EQ(boxes_, (std::vector<std::string>{"The NC program was copied to the clipboard!"}));
}

TEST_F(WizardWindow, AJobRefusedAfterASuccessLeavesNothingToCopyOrSave) {
  chooseListedThread();
  form().setChoice(ctl::kRadiusCompensation, 0);
  for (int next = 0; next < 4; ++next) {
    controller().nextClicked();
  }
  ASSERT_EQ(page(), 4);
  ASSERT_NE(form().text(ctl::kNcCode).find("M30"), std::string::npos);
  EXPECT_TRUE(widget<QPushButton>(ctl::kCopy)->isEnabled());
  EXPECT_TRUE(widget<QPushButton>(ctl::kSave)->isEnabled());

  // FANUC takes only program numbers: Next refuses a name and stays on the page.
  controller().prevClicked();
  EXPECT_TRUE(widget<QPlainTextEdit>(ctl::kNcCode)->toPlainText().isEmpty());
  form().chooseEntryByText(ctl::kCncType, "FANUC");
  controller().selectionChanged(ctl::kCncType);
  form().setText(ctl::kProgramName, "PART");
  controller().nextClicked();
  EXPECT_EQ(page(), 3);
  ASSERT_FALSE(boxes_.empty()) << "the refusal was reported";
  EXPECT_NE(boxes_.back().find("FANUC: a number from 1 to 9999"), std::string::npos)
      << boxes_.back();

  EXPECT_TRUE(widget<QPlainTextEdit>(ctl::kNcCode)->toPlainText().isEmpty());
  EXPECT_FALSE(widget<QPushButton>(ctl::kCopy)->isEnabled());
  EXPECT_FALSE(widget<QPushButton>(ctl::kSave)->isEnabled());
  boxes_.clear();
  QApplication::clipboard()->setText("before");
  QTest::mouseClick(window_->view().widgetOf(ctl::kCopy), Qt::LeftButton);
  QTest::mouseClick(window_->view().widgetOf(ctl::kSave), Qt::LeftButton);
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "before");
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(WizardWindow, AnEmptyThreadmillListSaysWhyAndNextRepeatsIt) {
  // A drill hole narrower than every M10 x 1.5 threadmill.
  chooseListedThread();
  form().setText(ctl::kDrillHole, "2 mm");
  controller().nextClicked();
  ASSERT_EQ(page(), 1);
  auto* list = widget<QTreeWidget>(ctl::kThreadmillList);
  ASSERT_EQ(list->topLevelItemCount(), 1);
  const std::string reason = form().control(ctl::kThreadmillList).text;
  EXPECT_NE(reason.find("drill hole of 2.00 mm"), std::string::npos) << reason;
  // Why on the first line, what to change on the second.
  const QStringList lines = list->topLevelItem(0)->text(0).split('\n');
  ASSERT_EQ(lines.size(), 2);
  EXPECT_EQ((lines[0] + " " + lines[1]).toStdString(), reason);
  EXPECT_TRUE(lines[1].startsWith("make the drill hole larger")) << lines[1].toStdString();
  EXPECT_FALSE(list->topLevelItem(0)->flags() & Qt::ItemIsSelectable) << "the line is no tool";
  EXPECT_TRUE(form().control(ctl::kThreadmillList).entries.empty());

  controller().nextClicked();
  EXPECT_EQ(page(), 1);
  EXPECT_EQ(boxes_, (std::vector<std::string>{reason}));

  // A drill hole the threadmills fit into lists them again.
  controller().prevClicked();
  form().setText(ctl::kDrillHole, "8.5 mm");
  controller().nextClicked();
  ASSERT_EQ(page(), 1);
  EXPECT_FALSE(form().control(ctl::kThreadmillList).entries.empty());
  EXPECT_EQ(list->topLevelItemCount(),
            static_cast<int>(form().control(ctl::kThreadmillList).entries.size()));
  EXPECT_TRUE(list->topLevelItem(0)->flags() & Qt::ItemIsSelectable);
}

}  // namespace

namespace {

// Pixels of the banner area drawn in a colour (within a little for antialiasing).
int pixelsOfColour(CVelkToolDlg& window, const QColor& colour) {
  const PixelRect area = frameOf(window).bannerArea();
  const QImage image = window.grab().toImage();
  const qreal ratio = image.devicePixelRatio();
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      const QColor c = image.pixelColor(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
      if (std::abs(c.red() - colour.red()) < 24 && std::abs(c.green() - colour.green()) < 24 &&
          std::abs(c.blue() - colour.blue()) < 24) {
        ++count;
      }
    }
  }
  return count;
}

// Beside the program the NC Code page draws its toolpath where the banner strip stands; the
// first pass's helix in its colour, and no helix before a program exists.
TEST_F(WizardWindow, TheNcCodePageShowsThePictureOfItsToolpath) {
  const QColor firstPass(strokeColour(Stroke::Helix, 0));
  chooseListedThread();
  EXPECT_EQ(pixelsOfColour(*window_, firstPass), 0);
  for (int next = 0; next < 4; ++next) {
    controller().nextClicked();
  }
  ASSERT_EQ(page(), 4);
  ASSERT_GT(window_->wizard().generation().driver().picture().helixRuns, 0);
  EXPECT_GT(pixelsOfColour(*window_, firstPass), 50);
  // Back on the Format Output page the program is gone, and so is its picture.
  controller().prevClicked();
  EXPECT_EQ(pixelsOfColour(*window_, firstPass), 0);
}

}  // namespace
