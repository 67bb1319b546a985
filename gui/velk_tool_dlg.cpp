#include "gui/velk_tool_dlg.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include "app/control_ids.h"
#include "app/language.h"
#include "app/wizard_pages.h"
#include "catalogue/tool_record.h"
#include "gui/about_dlg.h"
#include "gui/form_view.h"
#include "gui/language_resources.h"
#include "gui/nc_code_files.h"
#include "gui/toolpath_painter.h"
#include "gui/window_style.h"

namespace {

QRect qtRect(const PixelRect& rect) {
  return {rect.left, rect.top, rect.width(), rect.height()};
}

void drawImage(QPainter& painter, const PixelRect& place, const QImage& image) {
  if (!image.isNull()) {
    painter.drawImage(qtRect(place), image);
  }
}

}  // namespace

CVelkToolDlg::CVelkToolDlg(SettingsStore& store, std::filesystem::path programFolder,
                           QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint),
      programFolder_(std::move(programFolder)),
      wizard_(ui_, store, programFolder_),
      view_(new FormView(wizard_.form(), wizard_.controller(), this)),
      pictures_(programFolder_) {
  ui_.attach(this, view_);
  setObjectName("wizard");
  setMouseTracking(true);
  setStyleSheet(windowStyleSheet());
  pollTimer_.setInterval(kPointerPollMs);
  connect(&pollTimer_, &QTimer::timeout, this, [this] { pollPointer(); });
  rotationTimer_.setInterval(kBannerRotationMs);
  connect(&rotationTimer_, &QTimer::timeout, this, [this] {
    if (banner_.rotate(threadmillPageShown())) {
      updateRect(frame_.bannerArea());
    }
  });
  installWindowHooks();
  pictures_.decodeTitleAreaAndFirstBannerAhead();
}

CVelkToolDlg::~CVelkToolDlg() {
  // The controls outlive the wizard they render (they go with the window's
  // base class); their view must not reach the wizard once it is gone.
  delete view_;
}

void CVelkToolDlg::startUp(const std::vector<std::string>& arguments) {
  wizard_.controller().startUp(arguments, userLocaleName());
  // The first page is known now; its pictures are decoded while the window
  // is laid out and shown.
  const ThreadmillPictures& threadmill = wizard_.toolPage().memory.pictures;
  const bool threadmillShown = threadmillPageShown();
  pictures_.decodePagePicturesAhead(wizard_.controller().state().pictureIndex,
                                    threadmillShown ? threadmill.type_picture : -1,
                                    threadmillShown ? threadmill.detail_picture : -1);
}

void CVelkToolDlg::installWindowHooks() {
  WizardHooks& hooks = wizard_.controller().hooks();
  hooks.prepareWindow = [this] { prepareWindow(); };
  hooks.startBanner = [this] { startBanner(); };
  hooks.refreshBanner = [this] { refreshBanner(); };
  // A page change repaints the picture; the banner area follows, as the NC Code
  // page draws its toolpath there.
  hooks.repaintPicture = [this] {
    updateRect(pictureSquare_.deflated(-1));
    updateRect(frame_.bannerArea());
  };
  hooks.repaintWindow = [this] { update(); };
  hooks.showAboutDialog = [this] { showAboutDialog(); };
  hooks.closeWindow = [this] { closeWindow(); };
  hooks.copyNcCode = [this] { return copyNcCode(wizard_.form(), ui_); };
  hooks.saveNcCode = [this] {
    return saveNcCode(wizard_.form(), ui_, wizard_.store(), wizard_.generation());
  };
  // The threadmill list reports the pictures to show, and a generation the
  // picture of its toolpath; the banner area draws them at once.
  for (auto* hook : {&hooks.fillThreadmillList, &hooks.showThreadmillPictures, &hooks.generate}) {
    *hook = [this, computation = *hook] {
      if (computation) {
        computation();
      }
      updateRect(frame_.bannerArea());
    };
  }
}

void CVelkToolDlg::prepareWindow() {
  // The language is chosen by now: the fonts get a face with its glyphs, and Qt's own
  // boxes and dialogs its words.
  const std::string language = currentLanguageCode();
  setFont(dialogFont(language));
  QFont boxes = QApplication::font();
  boxes.setFamilies(familiesForLanguage(
      boxes.families().isEmpty() ? QStringList{boxes.family()} : boxes.families(), language));
  QApplication::setFont(boxes);
  qtTranslations_ = installQtTranslations(language);

  base_ = dialogBaseOf(font());
  const PixelRect window = windowRect(base_);
  setFixedSize(window.width(), window.height());
  view_->build(base_);

  PictureAnchors anchors;
  anchors.next = view_->placeOf(ctl::kNext);
  anchors.caption = view_->placeOf(ctl::kCaption);
  anchors.classList = view_->placeOf(ctl::kClass);
  anchors.diameterList = view_->placeOf(ctl::kDiameterList);
  anchors.firstColumnList = view_->placeOf(ctl::kInternalExternal);
  pictureSquare_ = pictureSquare(anchors);
  pictures_.loadIllustrations(QSize(pictureSquare_.width(), pictureSquare_.height()),
                              devicePixelRatioF());
  pictures_.loadTitleArea();
  setWindowTitle(QString::fromStdString(wizard_.controller().windowTitle()));

  const PixelRect caption = captionPlace(view_->placeOf(ctl::kCaption));
  view_->setCaptionFont(headingFont(font()), caption);

  frame_.clientWidth = window.width();
  frame_.clientHeight = window.height();
  frame_.captionLeft = caption.left;
  frame_.languageButtonBottom = view_->placeOf(ctl::kLanguageRegion).bottom;
  titleButtons_ = TitleBarButtons(frame_);
}

void CVelkToolDlg::startBanner() {
  banner_.setLinks(readBannerLinks(programFolder_ / "banners"));
  rotationTimer_.start();
}

void CVelkToolDlg::refreshBanner() {
  updateRect(frame_.bannerArea());
  rotationTimer_.start();
}

void CVelkToolDlg::showAboutDialog() {
  CAboutDlg about(wizard_.store(), wizard_.controller().state(), programFolder_, this);
  about.exec();
}

void CVelkToolDlg::closeWindow() {
  pollTimer_.stop();
  rotationTimer_.stop();
  done(QDialog::Accepted);
}

void CVelkToolDlg::reject() {
  if (wizard_.controller().closed()) {
    QDialog::reject();
    return;
  }
  wizard_.controller().escapePressed();
}

void CVelkToolDlg::keyPressEvent(QKeyEvent* event) {
  // Controls that have no use for Enter (closed drop-downs, the threadmill
  // list, buttons, the text fields) pass it on to the window.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->accept();
    wizard_.controller().enterPressed();
    return;
  }
  QDialog::keyPressEvent(event);
}

void CVelkToolDlg::closeEvent(QCloseEvent* event) {
  if (!wizard_.controller().closed()) {
    wizard_.controller().close();
  }
  event->accept();
}

void CVelkToolDlg::showEvent(QShowEvent* event) {
  view_->createShownWidgets();
  QDialog::showEvent(event);
  view_->fitThreadmillColumns();
}

void CVelkToolDlg::finishAfterFirstPaint() {
  // Neither shows in the first picture of the window: the widgets of the
  // other pages, and the icon, decoded from seven pictures, that only the
  // desktop's task list shows.
  view_->createRemainingWidgets();
  setWindowIcon(pictures_.programIcon());
}

bool CVelkToolDlg::threadmillPageShown() const {
  return wizard_.controller().state().currentPage == 1;
}

const std::string& CVelkToolDlg::shownThreadmillLink() const {
  // The link belongs to the row whose pictures show, which may be a row chosen
  // after the list was built.
  return wizard_.threadmillOfChosenRow().link;
}

void CVelkToolDlg::updateRect(const PixelRect& rect) {
  update(qtRect(rect));
}

void CVelkToolDlg::paintEvent(QPaintEvent*) {
  if (!paintedOnce_) {
    paintedOnce_ = true;
    QTimer::singleShot(0, this, [this] { finishAfterFirstPaint(); });
  }
  if (!pictures_.bannerStripLoaded()) {
    const PixelRect area = frame_.bannerArea();
    pictures_.loadBannerStrip(QSize(area.width(), area.height()), devicePixelRatioF());
    banner_.setBannerCount(pictures_.bannerCount());
  }
  QPainter painter(this);
  painter.fillRect(rect(), kBlue);
  painter.fillRect(qtRect(frame_.titleRule()), kSilver);
  painter.fillRect(qtRect(frame_.bannerPanel()), kDarkBlue);
  paintBannerArea(painter);
  paintPicture(painter);
  paintTitleButtons(painter);
  drawImage(painter, frame_.productLogo(), pictures_.productLogo());
  drawImage(painter, frame_.makerLogo(), pictures_.makerLogo());
  painter.setPen(kDarkBlue);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void CVelkToolDlg::paintBannerArea(QPainter& painter) {
  const PixelRect area = frame_.bannerArea();
  // Beside the program, the picture of its toolpath.
  const ToolpathPicture& picture = wizard_.generation().driver().picture();
  if (wizard_.controller().state().currentPage == page::kNcCode && picture.helixRuns > 0) {
    paintToolpathPicture(painter, qtRect(area), picture);
    return;
  }
  if (threadmillPageShown()) {
    const ThreadmillPictures& shown = wizard_.toolPage().memory.pictures;
    painter.fillRect(qtRect(area), kWhite);
    drawImage(painter, leftHalf(area), pictures_.typePicture(shown.type_picture));
    drawImage(painter, rightHalf(area), pictures_.detailPicture(shown.detail_picture));
    return;
  }
  drawImage(painter, area, pictures_.banner(banner_.currentBanner()));
}

void CVelkToolDlg::paintPicture(QPainter& painter) {
  const int index = wizard_.controller().state().pictureIndex;
  if (index < 0) {
    return;
  }
  painter.fillRect(qtRect(pictureSquare_.deflated(-1)), kDarkBlue);
  drawImage(painter, pictureSquare_, pictures_.illustration(index));
}

void CVelkToolDlg::paintTitleButtons(QPainter& painter) {
  const auto paintButton = [&](TitleButton button, const PixelRect& place, const QImage& icon) {
    painter.fillRect(qtRect(place), titleButtons_.hovered() == button ? kSilver : kBlue);
    drawImage(painter, place, icon);
  };
  paintButton(TitleButton::Close, frame_.closeButton(), pictures_.closeIcon());
  paintButton(TitleButton::Minimize, frame_.minimizeButton(), pictures_.minimizeIcon());
}

void CVelkToolDlg::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QDialog::mousePressEvent(event);
    return;
  }
  setFocus(Qt::MouseFocusReason);
  const QPoint at = event->position().toPoint();
  banner_.pressed(frame_.bannerArea().contains(at.x(), at.y()));
  if (titleButtons_.pressed(at.x(), at.y()) != TitleAction::StartDrag) {
    return;
  }
  // The window system moves the window where it can (Wayland allows nothing
  // else); elsewhere the window follows the pointer itself.
  if (windowHandle() == nullptr || !windowHandle()->startSystemMove()) {
    dragging_ = true;
    dragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
  }
}

void CVelkToolDlg::mouseMoveEvent(QMouseEvent* event) {
  if (dragging_) {
    move(event->globalPosition().toPoint() - dragOffset_);
    return;
  }
  pointerAt(event->position().toPoint());
}

void CVelkToolDlg::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QDialog::mouseReleaseEvent(event);
    return;
  }
  dragging_ = false;
  const QPoint at = event->position().toPoint();
  const auto link = banner_.released(frame_.bannerArea().contains(at.x(), at.y()),
                                     threadmillPageShown(), shownThreadmillLink());
  act(titleButtons_.released(at.x(), at.y()));
  if (link) {
    ui_.openDocument(*link);
  }
}

void CVelkToolDlg::mouseDoubleClickEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  act(titleButtons_.doubleClicked(at.x(), at.y()));
}

void CVelkToolDlg::leaveEvent(QEvent* event) {
  QDialog::leaveEvent(event);
  pollPointer();
}

void CVelkToolDlg::act(TitleAction action) {
  if (action == TitleAction::Close) {
    wizard_.controller().close();
  } else if (action == TitleAction::Minimize) {
    showMinimized();
  }
}

void CVelkToolDlg::pointerAt(QPoint position) {
  const bool inside = rect().contains(position);
  const bool titleChanged =
      inside ? titleButtons_.pointerMoved(position.x(), position.y()) : titleButtons_.pointerLeft();
  if (titleChanged) {
    updateRect(frame_.closeButton());
    updateRect(frame_.minimizeButton());
  }
  const bool overBanner = inside && frame_.bannerArea().contains(position.x(), position.y());
  if (banner_.pointerMoved(overBanner)) {
    if (banner_.hovered()) {
      setCursor(Qt::PointingHandCursor);
    } else {
      unsetCursor();
    }
  }
  updatePolling();
}

void CVelkToolDlg::pollPointer() {
  pointerAt(mapFromGlobal(QCursor::pos()));
}

void CVelkToolDlg::updatePolling() {
  const bool needed = titleButtons_.needsPolling() || banner_.hovered();
  if (needed && !pollTimer_.isActive()) {
    pollTimer_.start();
  } else if (!needed) {
    pollTimer_.stop();
  }
}
