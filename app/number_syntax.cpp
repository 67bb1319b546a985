#include "app/number_syntax.h"

#include <array>
#include <cctype>

namespace {

class NumberSyntax {
 public:
  explicit NumberSyntax(std::string_view text) : text_(text) {}

  // Reads the number; false when the text does not start with one.
  bool number() {
    skipBlanks();
    if (current() == '+' || current() == '-') {
      ++pos_;
    }
    const std::size_t wholeDigits = digits();
    if (current() == '.' || current() == ',') {
      ++pos_;
      return digits() > 0 || wholeDigits > 0;
    }
    if (wholeDigits == 0) {
      return false;
    }
    return fraction();
  }

  // The rest after the number: blanks, at most one unit, blanks.
  bool restIsUnit(std::span<const std::string_view> units) {
    skipBlanks();
    const std::string_view rest = trimmedEnd(text_.substr(pos_));
    if (rest.empty()) {
      return true;
    }
    for (std::string_view unit : units) {
      if (rest == unit) {
        return true;
      }
    }
    return false;
  }

 private:
  char current() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
  static bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
  static bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
  // The reader takes a dash between whole number and fraction only where
  // dashes are not signs; the fields checked here are not such places.
  static bool isSeparator(char c) { return isBlank(c) || c == '_'; }

  static std::string_view trimmedEnd(std::string_view text) {
    while (!text.empty() && isBlank(text.back())) {
      text.remove_suffix(1);
    }
    return text;
  }

  void skipBlanks() {
    while (isBlank(current())) {
      ++pos_;
    }
  }

  std::size_t digits() {
    const std::size_t start = pos_;
    while (isDigit(current())) {
      ++pos_;
    }
    return pos_ - start;
  }

  bool nonZeroDigits() {
    const std::size_t start = pos_;
    bool nonZero = false;
    while (isDigit(current())) {
      nonZero = nonZero || current() != '0';
      ++pos_;
    }
    return pos_ > start && nonZero;
  }

  // After a whole number: nothing more, "/denominator" or " numerator/denominator".
  // A text that is not a fraction after all leaves the position after the
  // whole number, where a unit may follow.
  bool fraction() {
    const std::size_t afterWhole = pos_;
    while (isSeparator(current())) {
      ++pos_;
    }
    if (isDigit(current())) {
      digits();
      skipBlanks();
      if (current() != '/') {
        pos_ = afterWhole;
        return true;
      }
    }
    if (current() != '/') {
      pos_ = afterWhole;
      return true;
    }
    ++pos_;
    skipBlanks();
    return nonZeroDigits();
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace

bool isNumberText(std::string_view text, std::span<const std::string_view> units) {
  NumberSyntax syntax(text);
  return syntax.number() && syntax.restIsUnit(units);
}

bool isLengthText(std::string_view text) {
  static constexpr std::array<std::string_view, 6> kLengthUnits = {"mm", "MM",   "in",
                                                                   "IN", "inch", "INCH"};
  return isNumberText(text, kLengthUnits);
}
