#pragma once
// Ends the process once a top-level window has been painted for the first
// time, printing that window's size as "<width>x<height>". Start-up
// benchmarks time a program from its start to this exit.

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

class FirstPaintExit : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (!seen_ && event->type() == QEvent::Paint && widget != nullptr && widget->isWindow()) {
      seen_ = true;
      const int width = widget->width();
      const int height = widget->height();
      // Queued behind the paint, so the window is drawn when the process ends.
      QTimer::singleShot(0, [width, height] {
        std::printf("%dx%d\n", width, height);
        std::fflush(stdout);
        std::_Exit(0);
      });
    }
    return false;
  }

 private:
  bool seen_ = false;
};
