// The baseline of the window start-up benchmark: a bare Qt window of the
// given size, started the same way and ended at its first paint.

#include <QApplication>
#include <QDialog>
#include <cstdlib>

#include "bench/first_paint_exit.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: bare_window_first_paint WIDTH HEIGHT\n");
    return 2;
  }
  FirstPaintExit exitAtFirstPaint;
  app.installEventFilter(&exitAtFirstPaint);
  QDialog window;
  window.setFixedSize(std::atoi(argv[1]), std::atoi(argv[2]));
  window.exec();
  return 1;
}
