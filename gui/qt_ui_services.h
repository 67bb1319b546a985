#pragma once
// The platform services of the wizard with Qt: message boxes over the window,
// keyboard focus on the rendered controls, the wait cursor, the Shift key, the
// clipboard, the save dialog, opening documents and starting the program anew.

#include <QWidget>

#include "app/ui_services.h"

class FormView;

class QtUiServices : public UiServices {
 public:
  // The window and its controls come after the wizard that uses these
  // services, so they are attached once they exist.
  void attach(QWidget* window, FormView* view);

  void showError(const std::string& title, const std::string& text) override;
  void showInformation(const std::string& title, const std::string& text) override;
  void showInformationTable(const std::string& title, const InformationTable& table) override;
  bool askYesNo(const std::string& title, const std::string& text) override;
  void focusControl(int id, bool selectAllText) override;
  int focusedControl() const override;
  void setWaitCursor(bool on) override;
  bool shiftKeyDown() const override;
  bool setClipboardText(const std::string& text) override;
  std::optional<std::string> askSaveFileName(const SaveDialog& dialog) override;
  bool openDocument(const std::string& pathOrUrl) override;
  bool startProgramAnew(const std::vector<std::string>& arguments) override;

 private:
  QWidget* window_ = nullptr;
  FormView* view_ = nullptr;
};
