#include "app/value_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "app/text_case.h"
#include "util/units.h"

namespace {

constexpr std::size_t kInchScanLimit = 597;
constexpr std::size_t kMaxIntegerText = 254;
constexpr std::size_t kMaxNumberText = 255;

// The number text is read back by strtod, which follows the C locale; the
// separator is fixed once per process like the rest of the reading rules.
char localeDecimalSeparator() {
  static const char separator = [] {
    char printed[64];
    std::snprintf(printed, sizeof printed, "%f", 0.0);
    return printed[1] == ',' ? ',' : '.';
  }();
  return separator;
}

bool isBlank(char c) {
  return std::isspace(static_cast<unsigned char>(c)) != 0;
}
bool isDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

class ValueScanner {
 public:
  ValueScanner(std::string_view text, bool dashSeparates)
      : text_(text), dashSeparates_(dashSeparates) {}

  double scan() {
    while (isBlank(current())) {
      ++pos_;
    }
    if (current() == '-') {
      number_ += '-';
      ++pos_;
    } else if (current() == '+') {
      ++pos_;
    }
    collectDigits(kMaxIntegerText);
    bool hasDecimalPart = false;
    if (current() == '.' || current() == ',') {
      hasDecimalPart = true;
      ++pos_;
      if (number_.size() < kMaxNumberText) {
        number_ += localeDecimalSeparator();
      }
      collectDigits(kMaxNumberText);
    }
    const double first = std::strtod(number_.c_str(), nullptr);
    if (!hasDecimalPart && (isSeparator(current()) || current() == '/')) {
      double fraction = 0;
      if (scanFraction(first, fraction)) {
        return fraction;
      }
    }
    return first;
  }

 private:
  char current() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }

  bool isSeparator(char c) const { return isBlank(c) || c == '_' || (dashSeparates_ && c == '-'); }

  void skipSeparators() {
    while (isSeparator(current())) {
      ++pos_;
    }
  }

  void collectDigits(std::size_t limit) {
    while (isDigit(current()) && number_.size() < limit) {
      number_ += current();
      ++pos_;
    }
  }

  double readInteger() {
    double value = 0;
    while (isDigit(current())) {
      value = value * 10 + (current() - '0');
      ++pos_;
    }
    return value;
  }

  bool scanFraction(double first, double& result) {
    skipSeparators();
    double whole = 0;
    double numerator = first;
    if (isDigit(current())) {
      whole = first;
      numerator = readInteger();
      if (!isSeparator(current()) && current() != '/') {
        return false;
      }
      skipSeparators();
    } else if (current() != '/') {
      return false;
    }
    if (current() != '/') {
      return false;
    }
    ++pos_;
    skipSeparators();
    if (!isDigit(current())) {
      return false;
    }
    const double denominator = readInteger();
    result = denominator == 0 ? whole + numerator : whole + numerator / denominator;
    return true;
  }

  std::string_view text_;
  bool dashSeparates_;
  std::size_t pos_ = 0;
  std::string number_;
};

std::string printDecimals(double value, int precision) {
  const int digits = precision == 0 ? 10 : std::abs(precision);
  // Printed as printf's "%.*f" prints, digit for digit, without its format
  // parsing and its second run to learn the length; the usual short number on
  // the stack.
  std::string text;
  std::array<char, 64> shortText;
  const auto fixed = [&](char* first, char* last) {
    return std::to_chars(first, last, value, std::chars_format::fixed, digits);
  };
  if (const auto printed = fixed(shortText.begin(), shortText.end()); printed.ec == std::errc{}) {
    text.assign(shortText.data(), printed.ptr);
  } else {
    // A sign, the 309 whole digits of the largest double, the point, the decimals.
    constexpr std::size_t kMaxFixedBytes = 312;
    text.resize(kMaxFixedBytes + static_cast<std::size_t>(digits));
    text.resize(
        static_cast<std::size_t>(fixed(text.data(), text.data() + text.size()).ptr - text.data()));
  }
  // printf writes the decimal point of the locale in force.
  const std::string_view point = std::localeconv()->decimal_point;
  if (point != ".") {
    if (const std::size_t at = text.find('.'); at != std::string::npos) {
      text.replace(at, 1, point);
    }
  }
  if (precision > 0) {
    return text;
  }
  const std::size_t separator = text.find_first_of(".,");
  if (separator == std::string::npos) {
    return text;
  }
  text.erase(text.find_last_not_of('0') + 1);
  if (text.size() == separator + 1) {
    text.pop_back();
  }
  return text;
}

}  // namespace

double parseValueText(std::string_view text, bool dashSeparates, bool allowInch) {
  if (text.empty()) {
    return 0;
  }
  const bool inches = allowInch && containsIgnoringCase(text.substr(0, kInchScanLimit), "in");
  const double factor = inches ? kMillimetresPerInch : 1.0;
  return ValueScanner(text, dashSeparates).scan() * factor;
}

std::string formatNumber(double value, bool fractionMode, int precision) {
  if (!fractionMode || !std::isfinite(value)) {
    return printDecimals(value, precision);
  }
  const double magnitude = std::fabs(value);
  const double whole = std::floor(magnitude);
  const double fraction = magnitude - whole;
  // The fraction in 1/256 steps.
  const int steps = static_cast<int>(fraction * 256);
  if (std::fabs(fraction - steps / 256.0) > 0.001) {
    return printDecimals(value, precision);
  }
  if (steps == 0) {
    return printDecimals(value, 0);
  }
  for (int k = 7; k >= 2; --k) {
    const int step = 1 << k;
    if (steps % step == 0) {
      const long long w = static_cast<long long>(whole);
      const std::string fractionText =
          std::to_string(steps / step) + "/" + std::to_string(256 / step);
      return w != 0 ? std::to_string(w) + " " + fractionText : fractionText;
    }
  }
  return printDecimals(value, precision);
}

std::string formatLength(double value, bool metric) {
  return metric ? formatNumber(value, false, -2) + " mm" : formatNumber(value, true, -4) + " in";
}

std::string formatToolLength(double millimetres, bool fractionMode, bool metricTool) {
  if (metricTool) {
    return formatNumber(millimetres, fractionMode, -2) + " mm";
  }
  return formatNumber(millimetres / kMillimetresPerInch, fractionMode, -4) + " in";
}
