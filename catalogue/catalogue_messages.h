#pragma once
// Messages of catalogue loading, in the order they arose; the loader shows
// them once loading is over.

#include <string>
#include <vector>

struct CatalogueMessage {
  std::string pattern;  // English, "%1" and on for the values
  // File names, product names and limits, shown as the catalogue or the
  // program writes them in every language.
  std::vector<std::string> values{};

  std::string text() const;        // in English
  std::string translated() const;  // in the current language
};

using CatalogueMessages = std::vector<CatalogueMessage>;
