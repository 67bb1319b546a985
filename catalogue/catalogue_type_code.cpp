#include "catalogue/catalogue_type_code.h"

#include <array>

int catalogueThreadTypeCode(std::string_view text) {
  static constexpr std::array<std::string_view, kThreadTypeCount> kTexts = {
      "M", "MCUSTOM", "U", "Rc", "PT", "NPT", "NPTF", "G", "PF", "PS", "Rp", "R"};
  for (int code = 0; code < kThreadTypeCount; ++code) {
    if (kTexts[static_cast<std::size_t>(code)] == text) {
      return code;
    }
  }
  return kThreadTypeMetric;
}
