#include "gui/velk_tool_app.h"

#include <memory>

#include "app/file_settings_store.h"
#include "catalogue/load_catalogues.h"
#include "gui/velk_tool_dlg.h"
#include "output/termination_cleanup.h"

namespace {

std::unique_ptr<SettingsStore> openUserSettings() {
  const std::filesystem::path file = FileSettingsStore::userSettingsFile();
  if (file.empty()) {
    // Without a home folder nothing can be remembered, but the wizard works.
    return std::make_unique<MemorySettingsStore>();
  }
  return std::make_unique<FileSettingsStore>(file);
}

}  // namespace

CVelkToolApp::CVelkToolApp(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName("Velk Helicor");
  setOrganizationName("Norvane");
  // Lets the desktop match the window to its menu entry and icon.
  setDesktopFileName("com.norvane.VelkHelicor");
}

int CVelkToolApp::run() {
  removeTemporaryFilesOnTermination();
  const std::unique_ptr<SettingsStore> store = openUserSettings();
  CVelkToolDlg window(*store, programFolder());
  std::vector<std::string> arguments;
  const QStringList given = QCoreApplication::arguments();
  for (qsizetype i = 1; i < given.size(); ++i) {
    arguments.push_back(given[i].toStdString());
  }
  window.startUp(arguments);
  window.exec();
  return 0;
}
