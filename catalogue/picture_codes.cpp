#include "catalogue/picture_codes.h"

#include <algorithm>
#include <array>
#include <utility>

#include "catalogue/catalogue_text.h"

int detailPictureIndex(std::string_view code) {
  static constexpr std::array<std::pair<int, int>, 34> kCodes = {{
      {1, 1},  {2, 1},  {2, 2},  {2, 3},   {2, 4},   {3, 1},   {3, 2},  {4, 1},  {4, 2},
      {5, 1},  {5, 2},  {5, 3},  {6, 1},   {6, 2},   {6, 3},   {6, 4},  {7, 1},  {8, 1},
      {9, 1},  {9, 2},  {10, 1}, {10, 10}, {10, 11}, {10, 12}, {10, 2}, {10, 3}, {10, 4},
      {10, 5}, {10, 6}, {10, 7}, {10, 8},  {10, 9},  {11, 1},  {11, 2},
  }};
  const std::size_t underscore = code.find('_');
  const int major = std::max(1, leadingInteger(code));
  const int minor = std::max(
      1, underscore == std::string_view::npos ? 1 : leadingInteger(code.substr(underscore + 1)));
  const auto found = std::find(kCodes.begin(), kCodes.end(), std::pair{major, minor});
  return found == kCodes.end() ? 0 : static_cast<int>(found - kCodes.begin());
}
