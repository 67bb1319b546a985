#pragma once
// Thread type codes of the catalogue texts in column 3 of a threadmill line.

#include <string_view>

inline constexpr int kThreadTypeMetric = 0;
inline constexpr int kThreadTypeMetricCustom = 1;
inline constexpr int kThreadTypeUnified = 2;
inline constexpr int kThreadTypeCount = 12;

// "M" 0, "MCUSTOM" 1, "U" 2, "Rc" 3, "PT" 4, "NPT" 5, "NPTF" 6, "G" 7, "PF" 8,
// "PS" 9, "Rp" 10, "R" 11, compared exactly; any other text 0.
int catalogueThreadTypeCode(std::string_view text);
