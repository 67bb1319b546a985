// A label too wide for its room is drawn smaller, down to the limit, and only
// then cut; the tip then carries the whole text and keeps the control's reason.

#include <QFontMetrics>
#include <QStringList>

#include <algorithm>
#include <ostream>

#include "gui/label_fit.h"
#include "text_width.h"
#include "window_fixture.h"

namespace {

double sizeOf(const QFont& font) {
  return font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize();
}

enum class Expect { Whole, Smaller, Cut };

struct FitCase {
  const char* name;
  QString text;
  double roomShare;  // of the text's width in the window's font
  Expect expect;
};

void PrintTo(const FitCase& fit, std::ostream* out) {
  *out << fit.name;
}

class LabelFit : public ::testing::TestWithParam<FitCase> {
 protected:
  LabelFit() { testApplication(); }
};

TEST_P(LabelFit, ShrinksThenCuts) {
  const FitCase& fit = GetParam();
  for (const bool pixelSized : {false, true}) {
    QFont font("DejaVu Sans");
    if (pixelSized) {
      font.setPixelSize(18);  // the caption's font is sized in pixels
    } else {
      font.setPointSizeF(8);
    }
    SCOPED_TRACE(pixelSized ? "pixel-sized font" : "point-sized font");
    const int room = static_cast<int>(widestLine(fit.text, font) * fit.roomShare);
    const FittedLabel fitted = fitLabel(fit.text, font, room);

    EXPECT_LE(widestLine(fitted.text, fitted.font), room);
    EXPECT_GE(sizeOf(fitted.font), sizeOf(font) * kSmallestLabelFontScale - 1e-6);
    switch (fit.expect) {
      case Expect::Whole:
        EXPECT_EQ(fitted.text, fit.text);
        EXPECT_FALSE(fitted.elided);
        EXPECT_EQ(sizeOf(fitted.font), sizeOf(font));
        break;
      case Expect::Smaller:
        EXPECT_EQ(fitted.text, fit.text);
        EXPECT_FALSE(fitted.elided);
        EXPECT_LT(sizeOf(fitted.font), sizeOf(font));
        break;
      case Expect::Cut:
        EXPECT_TRUE(fitted.elided);
        EXPECT_TRUE(fitted.text.contains(kEllipsis)) << fitted.text.toStdString();
        EXPECT_NEAR(sizeOf(fitted.font), sizeOf(font) * kSmallestLabelFontScale, 1.0);
        break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, LabelFit,
    ::testing::Values(
        FitCase{"FitsExactly", "Durchgang 1", 1.0, Expect::Whole},
        FitCase{"AlmostFits", "Durchgang 1", 0.92, Expect::Smaller},
        FitCase{"FarTooNarrow", "Durchgang 1", 0.6, Expect::Cut},
        FitCase{"WidestLineDecides", "Prechod\nPredchádzajúca strana", 0.92, Expect::Smaller},
        FitCase{"EachLineCut", "Vollhartmetall\nWendeschneidplatte", 0.5, Expect::Cut}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(LabelFitTip, WholeTextWhenCutAndTheControlsReasonKept) {
  testApplication();
  QFont font("DejaVu Sans");
  font.setPointSizeF(8);
  const QString whole = "Werkzeugdurchmesserkorrektur ( D= )";
  const QString reason = "Grbl does not use the offset number D.";
  const FittedLabel fits = fitLabel(whole, font, 10000);
  const FittedLabel cut = fitLabel(whole, font, 40);
  ASSERT_TRUE(cut.elided);

  EXPECT_EQ(fittedToolTip(fits, whole, QString()), QString());
  EXPECT_EQ(fittedToolTip(fits, whole, reason), reason);
  EXPECT_EQ(fittedToolTip(cut, whole, QString()), whole);
  EXPECT_EQ(fittedToolTip(cut, whole, reason), whole + "\n" + reason);
}

}  // namespace
