#include "gui/window_pictures.h"

#include "gui/banner_strip.h"

namespace {

// By picture index: the pictures of internal threads (0 to 15), those of external threads
// for pages 2 and 3 (16 to 27), the taper pipe threads of page 0 (28, 29) and the sample
// programs of page 3 in each control's dialect (7, 30 to 41).
constexpr std::array<int, kIllustrationCount> kIllustrationResources{
    145,  145,  135,  147,  148,  149,  150,  155,  225,  220,  221,  222,  223,  224,
    1059, 1060, 1101, 1102, 1103, 1104, 1105, 1106, 1107, 1108, 1109, 1110, 1111, 1112,
    1113, 1114, 1115, 1116, 1117, 1118, 1119, 1120, 1121, 1122, 1123, 1124, 1125, 1126};
constexpr int kFirstTypeResource = 161;
constexpr int kFirstDetailResource = 181;
constexpr std::array kIconSizes{16, 24, 32, 48, 64, 128, 256};

QImage scaledTo(const QImage& image, QSize size, qreal pixelRatio) {
  if (image.isNull() || size.isEmpty()) {
    return image;
  }
  const QSize pixels = (QSizeF(size) * pixelRatio).toSize();
  QImage scaled = image.size() == pixels
                      ? image
                      : image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  scaled.setDevicePixelRatio(pixelRatio);
  return scaled;
}

QImage loadImage(const std::filesystem::path& file) {
  return QImage(QString::fromStdString(file.string()));
}

// The threadmill pictures fill half of the banner area each.
QSize halfOf(QSize area) {
  return {area.width() / 2, area.height()};
}

}  // namespace

int illustrationResource(int pictureIndex) {
  if (pictureIndex < 0 || pictureIndex >= kIllustrationCount) {
    return -1;
  }
  return kIllustrationResources[static_cast<std::size_t>(pictureIndex)];
}

WindowPictures::WindowPictures(std::filesystem::path programFolder)
    : pictures_(programFolder / "pictures"), bannersFolder_(programFolder / "banners") {}

void WindowPictures::decodeAhead(const std::filesystem::path& file) {
  if (!decodingAhead_.contains(file)) {
    decodingAhead_.emplace(file, std::async(std::launch::async | std::launch::deferred,
                                            [file] { return loadImage(file); }));
  }
}

QImage WindowPictures::decoded(const std::filesystem::path& file) const {
  const auto ahead = decodingAhead_.find(file);
  if (ahead == decodingAhead_.end()) {
    return loadImage(file);
  }
  QImage image = ahead->second.get();
  decodingAhead_.erase(ahead);
  return image;
}

void WindowPictures::decodeTitleAreaAndFirstBannerAhead() {
  for (const char* name :
       {"title_close.png", "title_minimize.png", "product_logo.png", "maker_logo.png"}) {
    decodeAhead(pictures_ / name);
  }
  const std::vector<std::filesystem::path> banners = bannerFiles(bannersFolder_);
  if (!banners.empty()) {
    decodeAhead(banners.front());
  }
}

void WindowPictures::decodePagePicturesAhead(int pictureIndex, int typePicture, int detailPicture) {
  if (illustrationResource(pictureIndex) >= 0) {
    decodeAhead(illustrationFile(pictureIndex));
  }
  if (typePicture >= 0 && typePicture < kTypePictureCount) {
    decodeAhead(typePictureFile(typePicture));
  }
  if (detailPicture >= 0 && detailPicture < kDetailPictureCount) {
    decodeAhead(detailPictureFile(detailPicture));
  }
}

void WindowPictures::loadIllustrations(QSize square, qreal pixelRatio) {
  illustrationSize_ = square;
  illustrationRatio_ = pixelRatio;
  illustrations_.assign(kIllustrationCount, Cached{});
}

void WindowPictures::loadTitleArea() {
  close_ = decoded(pictures_ / "title_close.png");
  minimize_ = decoded(pictures_ / "title_minimize.png");
  productLogo_ = decoded(pictures_ / "product_logo.png");
  makerLogo_ = decoded(pictures_ / "maker_logo.png");
}

void WindowPictures::loadBannerStrip(QSize area, qreal pixelRatio) {
  stripLoaded_ = true;
  bannerSize_ = area;
  bannerRatio_ = pixelRatio;
  bannerFiles_ = bannerFiles(bannersFolder_);
  banners_.assign(bannerFiles_.size(), Cached{});
  types_.assign(kTypePictureCount, Cached{});
  details_.assign(kDetailPictureCount, Cached{});
}

const QImage& WindowPictures::cached(std::vector<Cached>& cache, int index,
                                     const std::filesystem::path& file, QSize size,
                                     qreal pixelRatio) const {
  if (index < 0 || index >= static_cast<int>(cache.size())) {
    return none_;
  }
  Cached& entry = cache[static_cast<std::size_t>(index)];
  if (!entry.loaded) {
    entry.image = scaledTo(decoded(file), size, pixelRatio);
    entry.loaded = true;
  }
  return entry.image;
}

std::filesystem::path WindowPictures::illustrationFile(int pictureIndex) const {
  return pictures_ /
         ("illustration_" + std::to_string(illustrationResource(pictureIndex)) + ".png");
}

std::filesystem::path WindowPictures::typePictureFile(int index) const {
  return pictures_ / ("type_" + std::to_string(kFirstTypeResource + index) + ".png");
}

std::filesystem::path WindowPictures::detailPictureFile(int index) const {
  return pictures_ / ("detail_" + std::to_string(kFirstDetailResource + index) + ".png");
}

const QImage& WindowPictures::illustration(int pictureIndex) const {
  return cached(illustrations_, pictureIndex, illustrationFile(pictureIndex), illustrationSize_,
                illustrationRatio_);
}

const QImage& WindowPictures::banner(int index) const {
  if (index < 0 || index >= static_cast<int>(bannerFiles_.size())) {
    return none_;
  }
  return cached(banners_, index, bannerFiles_[static_cast<std::size_t>(index)], bannerSize_,
                bannerRatio_);
}

const QImage& WindowPictures::typePicture(int index) const {
  return cached(types_, index, typePictureFile(index), halfOf(bannerSize_), bannerRatio_);
}

const QImage& WindowPictures::detailPicture(int index) const {
  return cached(details_, index, detailPictureFile(index), halfOf(bannerSize_), bannerRatio_);
}

QIcon WindowPictures::programIcon() const {
  QIcon icon;
  for (const int size : kIconSizes) {
    icon.addFile(QString::fromStdString(
        (pictures_ / ("program_icon_" + std::to_string(size) + ".png")).string()));
  }
  return icon;
}
