// The Format Output page as the user sees it with a real control's configuration: what the
// control cannot do is not offered, and the fields it ignores are disabled with the reason.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "window_fixture.h"

namespace {

using FormatOutputPage = WindowTest;

QLabel* labelWithText(QWidget& window, const QString& text) {
  for (QLabel* label : window.findChildren<QLabel*>()) {
    if (label->text() == text) {
      return label;
    }
  }
  return nullptr;
}

TEST_F(FormatOutputPage, OffersOnlyWhatTheChosenControlUses) {
  chooseListedThread();
  for (int from = 0; from < 3; ++from) {
    controller().nextClicked();
  }
  ASSERT_EQ(page(), 3) << (boxes_.empty() ? "" : boxes_.back());
  auto* control = widget<QComboBox>(ctl::kCncType);
  auto* compensation = widget<QComboBox>(ctl::kRadiusCompensation);
  auto* length = widget<QLineEdit>(ctl::kLengthOffset);
  auto* diameter = widget<QLineEdit>(ctl::kDiameterOffset);
  ASSERT_TRUE(control && compensation && length && diameter);

  control->setCurrentIndex(control->findText("Grbl"));  // as the user picks it
  ASSERT_EQ(compensation->count(), 1);
  EXPECT_EQ(compensation->itemText(0), "No ( Tool Tip )");
  EXPECT_EQ(compensation->toolTip(), "Grbl has no radius compensation (G41/G42).");
  EXPECT_FALSE(length->isEnabled());
  EXPECT_FALSE(diameter->isEnabled());
  EXPECT_EQ(length->toolTip(), "Grbl does not use the offset number H.");
  QLabel* lengthLabel = labelWithText(*window_, "Tool Length Offset ( H= )");
  ASSERT_NE(lengthLabel, nullptr);
  EXPECT_EQ(lengthLabel->toolTip(), length->toolTip());

  control->setCurrentIndex(control->findText("FANUC"));
  ASSERT_EQ(compensation->count(), 2);
  EXPECT_TRUE(compensation->toolTip().isEmpty());
  EXPECT_TRUE(length->isEnabled());
  compensation->setCurrentIndex(0);
  EXPECT_FALSE(diameter->isEnabled());
  EXPECT_EQ(diameter->toolTip(), "The offset number D is used only with radius compensation.");
  compensation->setCurrentIndex(1);
  EXPECT_TRUE(diameter->isEnabled());
  EXPECT_TRUE(diameter->toolTip().isEmpty());
}

}  // namespace
