#include "catalogue/catalogue_text.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <system_error>

#include "app/value_text.h"

namespace {

bool isCatalogueSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == '\b' ||
         c == '\a';
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

bool isUtf8Continuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u;
}

}  // namespace

bool CatalogueLineReader::next(std::string_view& line) {
  if (atEnd_) {
    return false;
  }
  const std::size_t feed = rest_.find('\n');
  const std::size_t length = std::min({feed, rest_.size(), kMaxCatalogueLineBytes});
  line = rest_.substr(0, length);
  const bool endsAtFeed = length == feed;
  rest_.remove_prefix(length + (endsAtFeed ? 1 : 0));
  // Content ending with a line feed has no empty line after it.
  atEnd_ = rest_.empty();
  if (separator_ == 0 && !line.empty()) {
    const auto count = [line](char c) { return std::count(line.begin(), line.end(), c); };
    if (count(';') > 2) {
      separator_ = ';';
    } else if (count(',') > 2) {
      separator_ = ',';
    }
  }
  return true;
}

std::size_t CatalogueLineReader::separatorCount(std::string_view line) const {
  if (separator_ == 0) {
    return 0;
  }
  return static_cast<std::size_t>(std::count(line.begin(), line.end(), separator_));
}

CatalogueFields::CatalogueFields(std::string_view line, char separator, std::size_t maxFields) {
  // One allocation per line rather than one per doubling.
  constexpr std::size_t kUsualFieldCount = 64;
  fields_.reserve(std::min(maxFields, kUsualFieldCount));
  while (fields_.size() < maxFields) {
    const std::size_t end = separator == 0 ? std::string_view::npos : line.find(separator);
    fields_.push_back(line.substr(0, std::min(end, kMaxCatalogueFieldBytes)));
    if (end == std::string_view::npos) {
      break;
    }
    line.remove_prefix(end + 1);
  }
}

std::string_view CatalogueFields::column(std::size_t n) const {
  return (n >= 1 && n <= fields_.size()) ? fields_[n - 1] : std::string_view{};
}

std::string_view trimCatalogueSpace(std::string_view text) {
  while (!text.empty() && isCatalogueSpace(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && isCatalogueSpace(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

std::string cutText(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) {
    return std::string(text);
  }
  std::size_t length = maxBytes;
  while (length > 0 && isUtf8Continuation(text[length])) {
    --length;
  }
  return std::string(text.substr(0, length));
}

std::string catalogueTextField(std::string_view field, std::size_t maxBytes) {
  return std::string(trimCatalogueSpace(cutText(field, maxBytes)));
}

namespace {

// A field that is just a decimal number: an optional minus sign, digits, and
// optionally a point with more digits. Short enough that the wizard's reader
// takes every digit.
bool isPlainDecimal(std::string_view text) {
  constexpr std::size_t kMaxPlainLength = 32;
  if (text.size() > kMaxPlainLength) {
    return false;
  }
  std::size_t i = text.empty() || text.front() != '-' ? 0 : 1;
  const std::size_t integerStart = i;
  while (i < text.size() && isDigit(text[i])) {
    ++i;
  }
  if (i == integerStart) {
    return false;
  }
  if (i < text.size() && text[i] == '.') {
    const std::size_t fractionStart = ++i;
    while (i < text.size() && isDigit(text[i])) {
      ++i;
    }
    if (i == fractionStart) {
      return false;
    }
  }
  return i == text.size();
}

}  // namespace

double catalogueNumber(std::string_view field) {
  // Nearly every number of a catalogue is a plain decimal; it is converted
  // directly, to the same correctly rounded value as the wizard's reader
  // gives, without the reader's text copy and locale lookup. A catalogue of
  // thousands of threadmills holds a hundred thousand of them.
  if (isPlainDecimal(field)) {
    double value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error == std::errc{} && end == field.data() + field.size()) {
      return value;
    }
  }
  return parseValueText(field, true, false);
}

int leadingInteger(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) {
    ++i;
  }
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  long long value = 0;
  for (; i < text.size() && isDigit(text[i]); ++i) {
    value = std::min<long long>(value * 10 + (text[i] - '0'), static_cast<long long>(INT_MAX) + 1);
  }
  value = negative ? -value : value;
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

bool beginsWithNumber(std::string_view text) {
  text = trimCatalogueSpace(text);
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    text.remove_prefix(1);
  }
  if (!text.empty() && (text.front() == '.' || text.front() == ',')) {
    text.remove_prefix(1);
  }
  return !text.empty() && isDigit(text.front());
}
