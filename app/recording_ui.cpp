#include "app/recording_ui.h"

void RecordingUi::showError(const std::string& title, const std::string& text) {
  messages_.push_back({MessageKind::Error, title, text});
}

void RecordingUi::showInformation(const std::string& title, const std::string& text) {
  messages_.push_back({MessageKind::Information, title, text});
}

void RecordingUi::showInformationTable(const std::string& title, const InformationTable& table) {
  messages_.push_back({MessageKind::Information, title, informationTableText(table)});
}

bool RecordingUi::askYesNo(const std::string& title, const std::string& text) {
  messages_.push_back({MessageKind::Question, title, text});
  return yesNoAnswer_;
}

void RecordingUi::focusControl(int id, bool selectAllText) {
  focusRequests_.push_back({id, selectAllText});
  focused_ = id;
}

void RecordingUi::setWaitCursor(bool on) {
  waitCursorChanges_.push_back(on);
}

bool RecordingUi::setClipboardText(const std::string& text) {
  if (!clipboardWorks_) {
    return false;
  }
  clipboard_ = text;
  return true;
}

std::optional<std::string> RecordingUi::askSaveFileName(const SaveDialog& dialog) {
  saveDialogs_.push_back(dialog);
  if (saveAnswers_.empty()) {
    return std::nullopt;
  }
  std::string path = std::move(saveAnswers_.front());
  saveAnswers_.pop_front();
  return path;
}

bool RecordingUi::openDocument(const std::string& pathOrUrl) {
  openedDocuments_.push_back(pathOrUrl);
  return openWorks_;
}

bool RecordingUi::startProgramAnew(const std::vector<std::string>& arguments) {
  restarts_.push_back(arguments);
  return restartWorks_;
}
