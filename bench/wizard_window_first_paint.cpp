// The wizard window started as the program starts it, with the build's
// program folder and no remembered settings, ended at its first paint.

#include <memory>

#include "app/settings_store.h"
#include "bench/first_paint_exit.h"
#include "gui/velk_tool_app.h"
#include "gui/velk_tool_dlg.h"

int main(int argc, char** argv) {
  CVelkToolApp app(argc, argv);
  FirstPaintExit exitAtFirstPaint;
  app.installEventFilter(&exitAtFirstPaint);
  MemorySettingsStore store;
  CVelkToolDlg window(store, VH_DIST_DIR);
  window.startUp({});
  window.exec();
  return 1;  // only reached when no paint came
}
