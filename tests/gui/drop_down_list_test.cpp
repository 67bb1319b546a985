// A drop-down list of the window opens at its field, below it (above it where the screen
// ends), whatever entry is chosen, and its chosen entry stands out.

#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>

#include <cstdlib>

#include "window_fixture.h"

namespace {

using DropDownLists = WindowTest;

// The window's blue, rgb(20,83,164), give or take the rounding of the painter.
bool isWindowBlue(const QColor& colour) {
  return std::abs(colour.red() - 20) <= 2 && std::abs(colour.green() - 83) <= 2 &&
         std::abs(colour.blue() - 164) <= 2;
}

TEST_F(DropDownLists, OpenAtTheirFieldWhateverEntryIsChosen) {
  auto* diameters = widget<QComboBox>(ctl::kDiameterList);
  ASSERT_NE(diameters, nullptr);
  ASSERT_GT(diameters->count(), 15);  // long enough to be lifted off its field
  for (const int entry : {0, diameters->count() / 2, diameters->count() - 1}) {
    SCOPED_TRACE(diameters->itemText(entry).toStdString());
    diameters->setCurrentIndex(entry);
    diameters->showPopup();
    QWidget* popup = diameters->view()->window();
    ASSERT_TRUE(popup->isVisible());
    const QRect field(diameters->mapToGlobal(QPoint(0, 0)), diameters->size());
    const QRect list = popup->geometry();
    EXPECT_EQ(list.left(), field.left());
    // The list may share the field's last row of pixels, its frame.
    const bool below = list.top() >= field.bottom() && list.top() <= field.bottom() + 1;
    const bool above = list.bottom() >= field.top() - 1 && list.bottom() <= field.top();
    EXPECT_TRUE(below || above) << "list from y " << list.top() << " to " << list.bottom()
                                << ", field from y " << field.top() << " to " << field.bottom();

    // The chosen entry is drawn in the window's blue, not in the field's white.
    const QRect chosen = diameters->view()->visualRect(diameters->view()->currentIndex());
    ASSERT_TRUE(chosen.isValid());
    const QImage drawn = diameters->view()->viewport()->grab(chosen).toImage();
    const QColor colour(drawn.pixel(drawn.width() - 3, drawn.height() / 2));
    EXPECT_TRUE(isWindowBlue(colour)) << colour.name().toStdString();
    diameters->hidePopup();
  }
}

}  // namespace
