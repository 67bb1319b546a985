#include "app/material_names.h"

#include <array>
#include <utility>

#include "app/language.h"

namespace {

// The shipped catalogue spells two names wrongly; they must stay as they are
// to keep user files that copy them readable, so they are translated, and
// shown in English, under the corrected spelling.
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kCorrectedNames{{
    {"Alluminum Rolled", "Aluminum Rolled"},
    {"Alluminum Alloy Casting", "Aluminum Alloy Casting"},
}};

// A hand-edited catalogue may pad its names; the padding is no part of the name.
std::string_view withoutOuterSpaces(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) {
    return {};
  }
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::string shownMaterialName(std::string_view catalogueName) {
  std::string_view key = withoutOuterSpaces(catalogueName);
  for (const auto& [written, corrected] : kCorrectedNames) {
    if (key == written) {
      key = corrected;
    }
  }
  return translateText(key);
}

std::string materialEntryText(std::string_view catalogueName, std::string_view designation) {
  return shownMaterialName(catalogueName) + " (" + std::string(designation) + ")";
}
