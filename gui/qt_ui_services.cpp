#include "gui/qt_ui_services.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QUrl>

#include "gui/form_view.h"
#include "gui/information_dialog.h"
#include "gui/qt_text.h"

namespace {

void showBox(QWidget* parent, QMessageBox::Icon icon, const std::string& title,
             const std::string& text) {
  QMessageBox box(icon, qt(title), qt(text), QMessageBox::Ok, parent);
  box.setWindowModality(parent != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
  box.exec();
}

QString filterText(const UiServices::SaveDialog& dialog) {
  QStringList filters;
  for (const auto& [description, pattern] : dialog.filters) {
    // Qt matches every name with "*"; "*.*" would hide names without a dot.
    const QString qtPattern = pattern == "*.*" ? QStringLiteral("*") : qt(pattern);
    QString shown = qt(description);
    if (!shown.contains('(')) {
      shown += " (" + qtPattern + ")";
    }
    filters << shown.replace("(*.*)", "(" + qtPattern + ")");
  }
  return filters.join(";;");
}

}  // namespace

void QtUiServices::attach(QWidget* window, FormView* view) {
  window_ = window;
  view_ = view;
}

void QtUiServices::showError(const std::string& title, const std::string& text) {
  showBox(window_, QMessageBox::Critical, title, text);
}

void QtUiServices::showInformation(const std::string& title, const std::string& text) {
  showBox(window_, QMessageBox::Information, title, text);
}

void QtUiServices::showInformationTable(const std::string& title, const InformationTable& table) {
  const QScreen* screen = window_ != nullptr ? window_->screen() : QGuiApplication::primaryScreen();
  const auto dialog =
      makeInformationDialog(window_, qt(title), table, screen->availableGeometry().size());
  dialog->setWindowModality(window_ != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
  dialog->exec();
}

bool QtUiServices::askYesNo(const std::string& title, const std::string& text) {
  QMessageBox box(QMessageBox::Question, qt(title), qt(text), QMessageBox::Yes | QMessageBox::No,
                  window_);
  box.setDefaultButton(QMessageBox::No);
  box.setWindowModality(window_ != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
  return box.exec() == QMessageBox::Yes;
}

void QtUiServices::focusControl(int id, bool selectAllText) {
  QWidget* widget = view_ != nullptr ? view_->widgetOf(id) : nullptr;
  if (widget == nullptr) {
    return;
  }
  widget->setFocus(Qt::OtherFocusReason);
  if (auto* edit = qobject_cast<QLineEdit*>(widget); edit != nullptr && selectAllText) {
    edit->selectAll();
  }
}

int QtUiServices::focusedControl() const {
  return view_ != nullptr ? view_->idOf(QApplication::focusWidget()) : 0;
}

void QtUiServices::setWaitCursor(bool on) {
  if (on) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QGuiApplication::restoreOverrideCursor();
  }
}

bool QtUiServices::shiftKeyDown() const {
  return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

bool QtUiServices::setClipboardText(const std::string& text) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard == nullptr) {
    return false;
  }
  clipboard->setText(qt(text));
  return true;
}

std::optional<std::string> QtUiServices::askSaveFileName(const SaveDialog& dialog) {
  QFileDialog chooser(window_);
  chooser.setAcceptMode(QFileDialog::AcceptSave);
  chooser.setFileMode(QFileDialog::AnyFile);
  chooser.setDefaultSuffix(qt(dialog.defaultExtension));
  chooser.setNameFilter(filterText(dialog));
  const QString initial = qt(dialog.initialPath);
  const int slash = initial.lastIndexOf('/');
  if (slash > 0) {
    chooser.setDirectory(initial.left(slash));
  }
  chooser.selectFile(slash >= 0 ? initial.mid(slash + 1) : initial);
  if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) {
    return std::nullopt;
  }
  return chooser.selectedFiles().front().toStdString();
}

bool QtUiServices::openDocument(const std::string& pathOrUrl) {
  const QString target = qt(pathOrUrl);
  const QUrl url = target.startsWith('/') ? QUrl::fromLocalFile(target) : QUrl(target);
  return QDesktopServices::openUrl(url);
}

bool QtUiServices::startProgramAnew(const std::vector<std::string>& arguments) {
  QStringList list;
  for (const std::string& argument : arguments) {
    list << qt(argument);
  }
  return QProcess::startDetached(QCoreApplication::applicationFilePath(), list);
}
