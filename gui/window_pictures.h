#pragma once
// The pictures the window draws, loaded from the program folder's "pictures"
// and "banners" folders and scaled once to the places they fill. The many
// illustrations, banners and threadmill pictures are decoded when first
// shown, so that the window's start waits only for those it shows at once;
// those few are decoded ahead, on threads of their own, while the window is
// built.

#include <QIcon>
#include <QImage>
#include <QSize>
#include <filesystem>
#include <future>
#include <map>
#include <vector>

inline constexpr int kIllustrationCount = 42;
inline constexpr int kTypePictureCount = 15;
inline constexpr int kDetailPictureCount = 34;

// The image resource of the illustration a picture index shows.
int illustrationResource(int pictureIndex);

class WindowPictures {
 public:
  explicit WindowPictures(std::filesystem::path programFolder);

  // Starts decoding the title area's pictures and the first banner, which
  // every first paint shows.
  void decodeTitleAreaAndFirstBannerAhead();
  // Starts decoding the illustration and, when given, the threadmill
  // pictures a page shows.
  void decodePagePicturesAhead(int pictureIndex, int typePicture, int detailPicture);

  // The illustrations fill the picture square, at the screen's pixel ratio.
  void loadIllustrations(QSize square, qreal pixelRatio);
  void loadTitleArea();
  // The banners fill the banner area, the threadmill pictures half of it.
  // The banner files are listed here, the pictures decoded when first asked.
  void loadBannerStrip(QSize area, qreal pixelRatio);
  bool bannerStripLoaded() const { return stripLoaded_; }

  // Null when the index lies outside the pictures or the file was unusable.
  const QImage& illustration(int pictureIndex) const;
  const QImage& banner(int index) const;
  const QImage& typePicture(int index) const;
  const QImage& detailPicture(int index) const;
  int bannerCount() const { return static_cast<int>(bannerFiles_.size()); }

  const QImage& closeIcon() const { return close_; }
  const QImage& minimizeIcon() const { return minimize_; }
  const QImage& productLogo() const { return productLogo_; }
  const QImage& makerLogo() const { return makerLogo_; }
  QIcon programIcon() const;

 private:
  // A picture decoded and scaled on its first request, then kept. A file
  // that cannot be decoded gives a null picture, which keeps its place.
  struct Cached {
    bool loaded = false;
    QImage image;
  };
  const QImage& cached(std::vector<Cached>& cache, int index, const std::filesystem::path& file,
                       QSize size, qreal pixelRatio) const;
  void decodeAhead(const std::filesystem::path& file);
  // The file's picture, from its decoding ahead when one was started.
  QImage decoded(const std::filesystem::path& file) const;
  std::filesystem::path illustrationFile(int pictureIndex) const;
  std::filesystem::path typePictureFile(int index) const;
  std::filesystem::path detailPictureFile(int index) const;

  std::filesystem::path pictures_;
  std::filesystem::path bannersFolder_;
  QSize illustrationSize_;
  qreal illustrationRatio_ = 1;
  QSize bannerSize_;
  qreal bannerRatio_ = 1;
  std::vector<std::filesystem::path> bannerFiles_;
  mutable std::map<std::filesystem::path, std::future<QImage>> decodingAhead_;
  mutable std::vector<Cached> illustrations_;
  mutable std::vector<Cached> banners_;
  mutable std::vector<Cached> types_;
  mutable std::vector<Cached> details_;
  QImage close_;
  QImage minimize_;
  QImage productLogo_;
  QImage makerLogo_;
  bool stripLoaded_ = false;
  QImage none_;
};
