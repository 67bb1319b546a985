#pragma once
// What the wizard needs from the platform beyond its controls. The Qt window
// implements it for real; tests and the command line use a recording one.

#include <optional>
#include <string>
#include <vector>

#include "app/information_table.h"

class UiServices {
 public:
  virtual ~UiServices() = default;

  // Task-modal error box: error icon, OK, the given (already translated) title and text.
  virtual void showError(const std::string& title, const std::string& text) = 0;
  // Task-modal information box: information icon, OK.
  virtual void showInformation(const std::string& title, const std::string& text) = 0;
  // Task-modal window of labelled values in sections, with OK; it fits on the screen.
  virtual void showInformationTable(const std::string& title, const InformationTable& table) = 0;

  // Task-modal question box: question icon, Yes and No with No the default;
  // true when the user answered Yes.
  virtual bool askYesNo(const std::string& title, const std::string& text) = 0;

  // Gives a control the keyboard focus; for a text field, selects its whole
  // text and scrolls it into view.
  virtual void focusControl(int id, bool selectAllText) = 0;
  virtual int focusedControl() const = 0;  // 0 when no control has the focus

  virtual void setWaitCursor(bool on) = 0;
  virtual bool shiftKeyDown() const = 0;

  virtual bool setClipboardText(const std::string& text) = 0;

  struct SaveDialog {
    std::string initialPath;  // folder and file name proposed
    std::string defaultExtension;
    std::vector<std::pair<std::string, std::string>> filters;  // (description, pattern)
  };
  // The chosen path, or nothing when the user cancelled.
  virtual std::optional<std::string> askSaveFileName(const SaveDialog& dialog) = 0;

  // Opens a file or a web address with its associated program.
  virtual bool openDocument(const std::string& pathOrUrl) = 0;
  // Starts a new process of this program with the given arguments.
  virtual bool startProgramAnew(const std::vector<std::string>& arguments) = 0;
};
