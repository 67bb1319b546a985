// The control with the keyboard focus is plainly marked: a two-pixel amber frame along
// its edge, which leaves with the focus. Checked on the pixels the window draws.

#include <QApplication>
#include <QImage>

#include "window_fixture.h"

namespace {

const QColor kFocusFrame{255, 176, 0};

class FocusFrame : public WindowTest {
 protected:
  void focus(int id) {
    window_->activateWindow();
    QApplication::setActiveWindow(window_.get());
    QWidget* target = window_->view().widgetOf(id);
    target->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), target) << id;
  }

  // The two outermost pixel columns at the left edge of the control, half way down.
  std::pair<QColor, QColor> leftEdge(int id) {
    const QImage image = window_->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const QRect place = window_->view().widgetOf(id)->geometry();
    const int y = static_cast<int>((place.top() + place.height() / 2) * ratio);
    const int x = static_cast<int>(place.left() * ratio);
    return {image.pixelColor(x, y), image.pixelColor(x + static_cast<int>(ratio), y)};
  }

  void expectFrameOnlyWithFocus(int id, int elsewhere) {
    SCOPED_TRACE(id);
    focus(id);
    const auto [outer, inner] = leftEdge(id);
    EXPECT_EQ(outer, kFocusFrame);
    EXPECT_EQ(inner, kFocusFrame);
    focus(elsewhere);
    EXPECT_NE(leftEdge(id).first, kFocusFrame);
  }
};

TEST_F(FocusFrame, MarksEveryKindOfControlOfTheFirstPage) {
  expectFrameOnlyWithFocus(ctl::kThreadType, ctl::kLengthDepth);  // drop-down list
  expectFrameOnlyWithFocus(ctl::kLengthDepth, ctl::kThreadType);  // text field
  expectFrameOnlyWithFocus(ctl::kNext, ctl::kThreadType);         // button
  expectFrameOnlyWithFocus(ctl::kLanguageRegion, ctl::kNext);
}

TEST_F(FocusFrame, MarksTheThreadmillListAndTheNcCode) {
  chooseListedThread();
  controller().nextClicked();
  ASSERT_EQ(page(), 1);
  expectFrameOnlyWithFocus(ctl::kThreadmillList, ctl::kNext);
  for (int next = 1; next < 4; ++next) {
    controller().nextClicked();
  }
  ASSERT_EQ(page(), 4);
  expectFrameOnlyWithFocus(ctl::kNcCode, ctl::kPrev);
}

}  // namespace
