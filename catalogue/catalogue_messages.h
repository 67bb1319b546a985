#pragma once
// Messages of catalogue loading, in the order they arose; the loader shows
// them once loading is over.

#include <string>
#include <vector>

struct CatalogueMessage {
  std::string text;
  bool translate = true;  // false for texts shown as formatted
};

using CatalogueMessages = std::vector<CatalogueMessage>;
