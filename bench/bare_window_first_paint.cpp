// The baseline of the window start-up benchmark: a bare Qt window of the
// given size, started the same way and ended at its first paint. With a
// third argument the window shows that text in a label, which makes Qt load
// its fonts as any window with a word on it must.

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <cstdlib>

#include "bench/first_paint_exit.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: bare_window_first_paint WIDTH HEIGHT [TEXT]\n");
    return 2;
  }
  FirstPaintExit exitAtFirstPaint;
  app.installEventFilter(&exitAtFirstPaint);
  QDialog window;
  window.setFixedSize(std::atoi(argv[1]), std::atoi(argv[2]));
  if (argc == 4) {
    new QLabel(QString::fromUtf8(argv[3]), &window);
  }
  window.exec();
  return 1;
}
