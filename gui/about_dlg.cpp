#include "gui/about_dlg.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>

#include "app/language.h"
#include "app/rtf_to_html.h"
#include "app/settings_store.h"
#include "gui/about_texts.h"
#include "gui/qt_text.h"
#include "gui/window_pictures.h"
#include "gui/window_style.h"

namespace {

constexpr DialogRect kDialogUnits{0, 0, 309, 237};
constexpr const char* kPublisherNotice =
    "Copyright (C) Norvane CAM Technology. All rights reserved.";
constexpr std::array kRegionKeys{"All", "Asia / Pacific", "North America", "Europe",
                                 "South America"};

QString licenceHtmlFrom(const std::filesystem::path& file) {
  QFile rtf(qt(file.string()));
  if (!rtf.open(QIODevice::ReadOnly)) {
    return "<p>" + qt(translateText("The licence text could not be found.")).toHtmlEscaped() +
           "</p>";
  }
  const QByteArray bytes = rtf.readAll();
  return qt(rtfToHtml(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
}

}  // namespace

CAboutDlg::CAboutDlg(SettingsStore& store, WizardState& state,
                     const std::filesystem::path& programFolder, QWidget* parent)
    : QDialog(parent), store_(store), state_(state) {
  setFont(dialogFont(currentLanguageCode()));
  const DialogBase base = dialogBaseOf(font());
  const auto place = [&](QWidget* widget, DialogRect units) {
    const PixelRect pixels = mapDialogRect(units, base);
    widget->setGeometry(pixels.left, pixels.top, pixels.width(), pixels.height());
  };
  const PixelRect size = mapDialogRect(kDialogUnits, base);
  setFixedSize(size.width(), size.height());

  const int version = store.getInt("Version", 0);
  const std::string versionLine = versionText(version);
  setWindowTitle(qt(versionLine + " - " + translateText("Powered by Norvane CAM Technology")));

  auto* icon = new QLabel(this);
  const PixelRect iconPlace = mapDialogRect({12, 12, 20, 20}, base);
  icon->setPixmap(WindowPictures(programFolder).programIcon().pixmap(iconPlace.width()));
  place(icon, {12, 12, 20, 20});

  auto* versionLabel = new QLabel(qt(versionLine), this);
  versionLabel->setFont(headingFont(font()));
  place(versionLabel, {42, 5, 246, 16});
  place(new QLabel(kPublisherNotice, this), {42, 24, 252, 8});

  auto* licence = new QTextBrowser(this);
  licence->setOpenLinks(false);
  licence->setLineWrapMode(QTextEdit::WidgetWidth);
  licenceHtml_ = licenceHtmlFrom(licenceFile(programFolder, currentLanguageCode()));
  licence->setHtml(licenceHtml_);
  place(licence, {12, 42, 282, 114});

  for (const int y : {162, 204}) {
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    place(line, {6, y, 294, 2});
  }

  place(new QLabel(qt(translateText("Language")), this), {12, 171, 132, 8});
  languages_ = new QComboBox(this);
  for (const LanguageChoice& choice : languageChoices()) {
    languages_->addItem(qt(choice.name), choice.column);
  }
  languages_->setCurrentIndex(languages_->findData(currentLanguage()));
  place(languages_, {12, 180, 132, 12});

  place(new QLabel(qt(translateText("Region")), this), {162, 171, 132, 8});
  regions_ = new QComboBox(this);
  for (const char* key : kRegionKeys) {
    regions_->addItem(qt(translateText(key)));
  }
  regions_->setCurrentIndex(currentRegion());
  place(regions_, {162, 180, 132, 12});

  auto* vendor = new QPushButton(kVendorHost, this);
  vendor->setAutoDefault(false);
  place(vendor, {12, 216, 90, 14});
  connect(vendor, &QPushButton::clicked, this, [version] {
    QDesktopServices::openUrl(QUrl(qt(vendorSiteUrl(currentLanguageCode(), version))));
  });
  auto* toolMaker = new QPushButton(kToolMakerHost, this);
  toolMaker->setAutoDefault(false);
  place(toolMaker, {108, 216, 90, 14});
  connect(toolMaker, &QPushButton::clicked, this,
          [] { QDesktopServices::openUrl(QUrl(qt(toolMakerSiteUrl(currentLanguageCode())))); });

  auto* ok = new QPushButton("OK", this);
  ok->setDefault(true);
  place(ok, {246, 216, 50, 14});
  connect(ok, &QPushButton::clicked, this, &CAboutDlg::accept);
}

void CAboutDlg::accept() {
  applyAboutChoices(store_, state_, languages_->currentData().toInt(), regions_->currentIndex());
  QDialog::accept();
}
