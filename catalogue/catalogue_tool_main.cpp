// Build step for the shipped catalogue: loads the catalogue files of a folder
// with the program's own loader, which writes their scrambled copies beside
// them. Any message of the loader fails the build, so a broken catalogue never
// ships.

#include <cstdio>
#include <filesystem>

#include "catalogue/load_catalogues.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: catalogue-tool <folder with the catalogue files>\n");
    return 2;
  }
  Catalogue catalogue;
  const CatalogueMessages messages = loadCatalogueFolder(argv[1], catalogue);
  for (const CatalogueMessage& message : messages) {
    std::fprintf(stderr, "catalogue: %s\n", message.text().c_str());
  }
  if (!messages.empty() || catalogue.tools.count() < 2 || catalogue.feed_speed.rowCount() == 0) {
    std::fprintf(stderr, "catalogue: the catalogue in %s is not fit to ship\n", argv[1]);
    return 1;
  }
  std::printf("catalogue: %d threadmills, %d materials, %d product series\n",
              catalogue.tools.count() - 1, catalogue.feed_speed.rowCount(),
              catalogue.feed_speed.product_count);
  return 0;
}
