#pragma once
// The wizard window: a frameless dialog that paints its own title area, banner
// strip and picture area around the rendered form model and hands every event
// to the wizard controller.

#include <QDialog>
#include <QTimer>
#include <QTranslator>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "gui/banner_strip.h"
#include "gui/qt_ui_services.h"
#include "gui/title_bar_buttons.h"
#include "gui/window_geometry.h"
#include "gui/window_pictures.h"
#include "gui/window_wizard.h"

class FormView;
class SettingsStore;

class CVelkToolDlg : public QDialog {
 public:
  CVelkToolDlg(SettingsStore& store, std::filesystem::path programFolder,
               QWidget* parent = nullptr);
  ~CVelkToolDlg() override;
  CVelkToolDlg(const CVelkToolDlg&) = delete;
  CVelkToolDlg& operator=(const CVelkToolDlg&) = delete;

  // The start-up sequence: language, catalogue, CNC types, the window's
  // layout and pictures, the stored values, the first page and the banners.
  // arguments are the command-line arguments after the program name.
  void startUp(const std::vector<std::string>& arguments);

  WindowWizard& wizard() { return wizard_; }
  FormView& view() { return *view_; }
  // Where the picture of the page's field is drawn, in the window's pixels.
  const PixelRect& pictureArea() const { return pictureSquare_; }

 public:
  // Escape closes through the close path, which saves; with a program that
  // would be lost it asks first.
  void reject() override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void installWindowHooks();
  void prepareWindow();
  void finishAfterFirstPaint();
  void startBanner();
  void refreshBanner();
  void showAboutDialog();
  void closeWindow();

  void paintBannerArea(QPainter& painter);
  void paintPicture(QPainter& painter);
  void paintTitleButtons(QPainter& painter);

  void pointerAt(QPoint position);
  void pollPointer();
  void updatePolling();
  void act(TitleAction action);
  // The threadmill whose pictures the banner area shows on the threadmill page.
  const std::string& shownThreadmillLink() const;
  bool threadmillPageShown() const;
  void updateRect(const PixelRect& rect);

  std::filesystem::path programFolder_;
  QtUiServices ui_;
  WindowWizard wizard_;
  FormView* view_;
  WindowPictures pictures_;
  DialogBase base_;
  WindowFrame frame_;
  PixelRect pictureSquare_;
  TitleBarButtons titleButtons_{WindowFrame{}};
  BannerStrip banner_;
  QTimer pollTimer_;
  QTimer rotationTimer_;
  std::unique_ptr<QTranslator> qtTranslations_;
  bool paintedOnce_ = false;
  bool dragging_ = false;
  QPoint dragOffset_;
};
