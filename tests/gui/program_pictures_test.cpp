// The Format Output page's picture is a sample of the program the chosen control gets: for
// every shipped configuration, with compensation and without, the lines the picture shows
// follow one another in the program the window generates for the pictured job (numbers
// aside, since they follow the catalogue's cutting data).

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QRegularExpression>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/picture_index.h"
#include "window_fixture.h"

namespace {

// Numbers become "#", so that a sample keeps its words when cutting data change.
std::string wordsOf(std::string line) {
  static const QRegularExpression number(R"([+-]?\d+(\.\d*)?)");
  return QString::fromStdString(line).replace(number, "#").toStdString();
}

std::vector<std::string> linesOf(const std::string& program) {
  std::vector<std::string> lines;
  for (const QString& line : QString::fromStdString(program).split('\n')) {
    lines.push_back(wordsOf(line.trimmed().toStdString()));
  }
  return lines;
}

// The program text of a picture's drawing: every text of these drawings is a program line.
std::vector<std::string> pictureLines(int pictureIndex) {
  QFile file(QString(VH_SOURCE_DIR) + "/data/pictures/illustrations/illustration_" +
             QString::number(illustrationResource(pictureIndex)) + ".svg");
  if (!file.open(QIODevice::ReadOnly)) {
    return {};
  }
  static const QRegularExpression text(R"(<text[^>]*>([^<]*)</text>)");
  std::vector<std::string> lines;
  auto matches = text.globalMatch(QString::fromUtf8(file.readAll()));
  while (matches.hasNext()) {
    QString line = matches.next().captured(1);
    line.replace("&lt;", "<").replace("&gt;", ">").replace("&amp;", "&");
    lines.push_back(wordsOf(line.trimmed().toStdString()));
  }
  return lines;
}

bool containsRun(const std::vector<std::string>& program, const std::vector<std::string>& run) {
  return std::search(program.begin(), program.end(), run.begin(), run.end()) != program.end();
}

class ProgramPictures : public WindowTest {
 protected:
  void goToFormatOutput() {
    chooseListedThread();
    for (int from = 0; from < 3; ++from) {
      controller().nextClicked();
    }
  }
  QImage shownPicture() {
    const PixelRect& square = window_->pictureArea();
    return window_->grab().toImage().copy(square.left, square.top, square.width(), square.height());
  }
};

TEST_F(ProgramPictures, ShowTheLinesTheChosenControlGets) {
  goToFormatOutput();
  ASSERT_EQ(page(), 3) << (boxes_.empty() ? "" : boxes_.back());
  auto* control = widget<QComboBox>(ctl::kCncType);
  auto* compensation = widget<QComboBox>(ctl::kRadiusCompensation);
  ASSERT_TRUE(control && compensation);
  ASSERT_GE(control->count(), 12);
  for (int entry = 0; entry < control->count(); ++entry) {
    control->setCurrentIndex(entry);
    for (int choice = 0; choice < compensation->count(); ++choice) {
      SCOPED_TRACE(control->itemText(entry).toStdString() + (choice == 1 ? ", with" : ", without") +
                   " compensation");
      compensation->setCurrentIndex(choice);
      const int picture = controller().state().pictureIndex;
      const std::vector<std::string> sample = pictureLines(picture);
      ASSERT_GE(sample.size(), 10u) << "picture " << picture;
      controller().nextClicked();
      ASSERT_EQ(page(), 4) << (boxes_.empty() ? "" : boxes_.back());
      const std::string program = form().text(ctl::kNcCode);
      EXPECT_TRUE(containsRun(linesOf(program), sample)) << "picture " << picture << "\n"
                                                         << program;
      controller().prevClicked();
    }
  }
}

// What the window draws: the same picture for two controls of one dialect, another for a
// control of another dialect, and none of them a blank square.
TEST_F(ProgramPictures, AreDrawnForTheChosenControl) {
  goToFormatOutput();
  auto* control = widget<QComboBox>(ctl::kCncType);
  auto* compensation = widget<QComboBox>(ctl::kRadiusCompensation);
  ASSERT_TRUE(control && compensation);
  const auto drawnFor = [&](const char* name) {
    control->setCurrentIndex(control->findText(name));
    compensation->setCurrentIndex(compensation->count() - 1);
    return shownPicture();
  };
  const QImage fanuc = drawnFor("FANUC");
  const QImage haas = drawnFor("HAAS");
  const QImage heidenhain = drawnFor("HEIDENHAIN TNC");
  const QImage grbl = drawnFor("Grbl");
  ASSERT_FALSE(fanuc.isNull());
  EXPECT_EQ(fanuc, haas);
  EXPECT_NE(fanuc, heidenhain);
  EXPECT_NE(fanuc, grbl);
  EXPECT_NE(heidenhain, grbl);
  std::set<QRgb> colours;
  for (int y = 0; y < fanuc.height(); y += 3) {
    for (int x = 0; x < fanuc.width(); x += 3) {
      colours.insert(fanuc.pixel(x, y));
    }
  }
  EXPECT_GT(colours.size(), 8u) << "a blank square";
}

}  // namespace
