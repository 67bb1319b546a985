// Saves a picture of every wizard page and of the About dialog, for the
// documentation: window_screenshots <folder>. With --languages it saves the
// five pages in every language instead, as <folder>/<code>-page<N>.png. Runs
// without a display.

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <functional>

#include "app/control_ids.h"
#include "app/form_model.h"
#include "app/language.h"
#include "app/language_table.h"
#include "app/settings_store.h"
#include "gui/about_dlg.h"
#include "gui/velk_tool_dlg.h"

namespace {

bool savePicture(QWidget& widget, const QString& path) {
  QApplication::processEvents();
  return widget.grab().save(path);
}

// Walks the five pages with a thread that several threadmills of the
// catalogue cut and every pass shown, saving each page as pageName(page) names it.
bool savePages(CVelkToolDlg& window, const QDir& folder,
               const std::function<QString(int page)>& pageName) {
  FormModel& form = window.wizard().form();
  WizardController& controller = window.wizard().controller();
  form.chooseEntryByText(ctl::kDiameterList, "M10");
  controller.selectionChanged(ctl::kDiameterList);
  form.chooseEntryByText(ctl::kPitch, "1.5");
  controller.selectionChanged(ctl::kPitch);
  form.setText(ctl::kLengthDepth, "15 mm");
  form.setText(ctl::kDrillHole, "8.5 mm");
  controller.focusLost(ctl::kDrillHole);
  // The post refuses compensation in the control for this tool's lead arcs.
  form.setChoice(ctl::kRadiusCompensation, 0);
  bool saved = savePicture(window, folder.filePath(pageName(0)));
  for (int page = 1; page <= 4; ++page) {
    controller.nextClicked();
    if (page == 2) {
      // Every pass's field and label shown.
      form.setChoice(ctl::kPassCount,
                     static_cast<int>(form.control(ctl::kPassCount).entries.size()) - 1);
      controller.selectionChanged(ctl::kPassCount);
    }
    saved = savePicture(window, folder.filePath(pageName(page))) && saved;
  }
  return saved;
}

bool saveDocumentationPictures(const QDir& folder) {
  MemorySettingsStore store;
  CVelkToolDlg window(store, VH_DIST_DIR);
  window.startUp({"/us"});
  window.show();
  const char* names[] = {"page0-thread.png", "page1-threadmill.png", "page2-material.png",
                         "page3-output.png", "page4-nc-code.png"};
  bool saved = savePages(window, folder, [&](int page) { return QString(names[page]); });
  CAboutDlg about(store, window.wizard().controller().state(), VH_DIST_DIR, &window);
  about.show();
  return savePicture(about, folder.filePath("about.png")) && saved;
}

bool savePagesInEveryLanguage(const QDir& folder) {
  bool saved = true;
  for (int language = 0; language < static_cast<int>(kLanguageCount); ++language) {
    setCurrentLanguage(language);
    const std::string code = currentLanguageCode();
    MemorySettingsStore store;
    CVelkToolDlg window(store, VH_DIST_DIR);
    window.startUp({"/" + code});
    window.show();
    saved =
        savePages(window, folder,
                  [&](int page) {
                    return QString::fromStdString(code) + "-page" + QString::number(page) + ".png";
                  }) &&
        saved;
  }
  return saved;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const bool languages = argc == 3 && std::strcmp(argv[2], "--languages") == 0;
  if (argc != 2 && !languages) {
    std::fprintf(stderr, "usage: window_screenshots <folder> [--languages]\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  // A message box would wait for a user who is not there: report and close it.
  QTimer boxCloser;
  QObject::connect(&boxCloser, &QTimer::timeout, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      std::fprintf(stderr, "%s\n", box->text().toLocal8Bit().constData());
      box->accept();
    }
  });
  boxCloser.start(100);
  const bool saved =
      languages ? savePagesInEveryLanguage(folder) : saveDocumentationPictures(folder);
  return saved ? 0 : 1;
}
