#pragma once
// The wizard window on the offscreen platform with a throwaway settings store.
// A message box would wait for a user who is not there: each one is recorded
// and closed.

#include <gtest/gtest.h>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

#include "app/control_ids.h"
#include "app/form_model.h"
#include "app/settings_store.h"
#include "gui/form_view.h"
#include "gui/velk_tool_dlg.h"

inline QApplication& testApplication() {
  static int argc = 1;
  static char name[] = "gui_tests";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  // Never destroyed: the test library's input devices outlive any static
  // object, and an application torn down before them crashes at exit.
  static auto* app = new QApplication(argc, argv);
  return *app;
}

class WindowTest : public ::testing::Test {
 protected:
  WindowTest() : WindowTest({"/us"}) {}
  // arguments as on the command line, "/de" for a language of this run.
  explicit WindowTest(const std::vector<std::string>& arguments) {
    testApplication();
    QObject::connect(&boxCloser_, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        boxes_.push_back(box->text().toStdString());
        box->accept();
      }
    });
    boxCloser_.start(20);
    window_ = std::make_unique<CVelkToolDlg>(store_, VH_DIST_DIR);
    window_->startUp(arguments);
    window_->show();
    QApplication::processEvents();
  }

  FormModel& form() { return window_->wizard().form(); }
  WizardController& controller() { return window_->wizard().controller(); }
  int page() { return controller().state().currentPage; }
  template <typename Widget>
  Widget* widget(int id) {
    return qobject_cast<Widget*>(window_->view().widgetOf(id));
  }

  // An internal M10 x 1.5 thread, 15 mm deep: several threadmills cut it.
  void chooseListedThread() {
    form().chooseEntryByText(ctl::kDiameterList, "M10");
    controller().selectionChanged(ctl::kDiameterList);
    form().chooseEntryByText(ctl::kPitch, "1.5");
    controller().selectionChanged(ctl::kPitch);
    form().setText(ctl::kLengthDepth, "15 mm");
    form().setText(ctl::kDrillHole, "8.5 mm");
  }

  MemorySettingsStore store_;
  QTimer boxCloser_;
  std::vector<std::string> boxes_;
  std::unique_ptr<CVelkToolDlg> window_;
};
