#pragma once
// A UiServices without a screen: it records what the wizard asks of the
// platform and answers from values set beforehand. Tests and the command line
// use it.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "app/ui_services.h"

class RecordingUi : public UiServices {
 public:
  enum class MessageKind { Error, Information, Question };
  struct Message {
    MessageKind kind;
    std::string title;
    std::string text;
  };
  struct FocusRequest {
    int id;
    bool selectAllText;
  };

  void showError(const std::string& title, const std::string& text) override;
  void showInformation(const std::string& title, const std::string& text) override;
  // Recorded as an information message with the table's text.
  void showInformationTable(const std::string& title, const InformationTable& table) override;
  bool askYesNo(const std::string& title, const std::string& text) override;
  void focusControl(int id, bool selectAllText) override;
  int focusedControl() const override { return focused_; }
  void setWaitCursor(bool on) override;
  bool shiftKeyDown() const override { return shiftDown_; }
  bool setClipboardText(const std::string& text) override;
  std::optional<std::string> askSaveFileName(const SaveDialog& dialog) override;
  bool openDocument(const std::string& pathOrUrl) override;
  bool startProgramAnew(const std::vector<std::string>& arguments) override;

  // What was asked, in order.
  const std::vector<Message>& messages() const { return messages_; }
  const std::vector<FocusRequest>& focusRequests() const { return focusRequests_; }
  const std::vector<bool>& waitCursorChanges() const { return waitCursorChanges_; }
  bool waitCursorShown() const { return !waitCursorChanges_.empty() && waitCursorChanges_.back(); }
  const std::string& clipboardText() const { return clipboard_; }
  const std::vector<SaveDialog>& saveDialogs() const { return saveDialogs_; }
  const std::vector<std::string>& openedDocuments() const { return openedDocuments_; }
  const std::vector<std::vector<std::string>>& restarts() const { return restarts_; }

  // Answers given to the wizard.
  // Every question is answered so; No unless set.
  void setYesNoAnswer(bool yes) { yesNoAnswer_ = yes; }
  void setFocusedControl(int id) { focused_ = id; }
  void setShiftKeyDown(bool down) { shiftDown_ = down; }
  void setClipboardWorks(bool works) { clipboardWorks_ = works; }
  // The next save dialog returns this path; nothing queued means cancelled.
  void queueSaveFileName(std::string path) { saveAnswers_.push_back(std::move(path)); }
  void setOpenDocumentWorks(bool works) { openWorks_ = works; }
  void setRestartWorks(bool works) { restartWorks_ = works; }

 private:
  std::vector<Message> messages_;
  std::vector<FocusRequest> focusRequests_;
  std::vector<bool> waitCursorChanges_;
  std::string clipboard_;
  std::vector<SaveDialog> saveDialogs_;
  std::deque<std::string> saveAnswers_;
  std::vector<std::string> openedDocuments_;
  std::vector<std::vector<std::string>> restarts_;
  int focused_ = 0;
  bool shiftDown_ = false;
  bool yesNoAnswer_ = false;
  bool clipboardWorks_ = true;
  bool openWorks_ = true;
  bool restartWorks_ = true;
};
