#include "post/number_format.h"

#include <cmath>
#include <cstdio>

#include "post/post_error.h"

namespace post {

double roundToDecimals(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  const double rounded = std::round(value * scale) / scale;
  return rounded == 0.0 ? 0.0 : rounded;
}

std::string formatNumber(double value, const NumberFormat& format) {
  if (!std::isfinite(value) || std::abs(value) >= kLargestFormattedNumber) {
    throw PostError("the number " + std::to_string(value) + " cannot be written on a control");
  }
  const double rounded = roundToDecimals(value, format.decimals);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", format.decimals, rounded);
  std::string text = buffer;
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') {
      text.pop_back();
    }
    if (text.back() == '.' && !format.alwaysDecimalPoint) {
      text.pop_back();
    }
  } else if (format.alwaysDecimalPoint) {
    text += '.';
  }
  if (format.plusSign && text.front() != '-') {
    text.insert(text.begin(), '+');
  }
  return text;
}

}  // namespace post
