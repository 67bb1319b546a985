// Every picture index the wizard can ask for has its picture in the program folder.

#include "gui/window_pictures.h"

#include "window_fixture.h"

namespace {

TEST(WindowPictures, EveryIllustrationIndexHasItsPicture) {
  testApplication();
  WindowPictures pictures(VH_DIST_DIR);
  pictures.loadIllustrations(QSize(150, 150), 1.0);
  for (int index = 0; index < kIllustrationCount; ++index) {
    EXPECT_FALSE(pictures.illustration(index).isNull()) << index;
  }
  EXPECT_TRUE(pictures.illustration(kIllustrationCount).isNull());
}

}  // namespace
