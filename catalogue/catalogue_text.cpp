#include "catalogue/catalogue_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstring>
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

namespace {

constexpr std::uint64_t kEveryByte = 0x0101010101010101u;
constexpr std::uint64_t kLowSevenBits = 0x7F7F7F7F7F7F7F7Fu;
constexpr std::uint64_t kHighBits = 0x8080808080808080u;

// Eight bytes of the text as one number, the first byte lowest on every
// processor.
std::uint64_t eightBytesAt(const char* bytes) {
  std::uint64_t word = 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&word, bytes, sizeof word);
  } else {
    for (int k = 0; k < 8; ++k) {
      word |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[k])) << (8 * k);
    }
  }
  return word;
}

// The high bit of each byte of the word that equals the byte of `pattern`,
// and of no other (no carry crosses from one byte into the next).
std::uint64_t equalBytes(std::uint64_t word, std::uint64_t pattern) {
  const std::uint64_t differing = word ^ pattern;
  return ~(((differing & kLowSevenBits) + kLowSevenBits) | differing) & kHighBits;
}

}  // namespace

CatalogueFields::CatalogueFields(std::string_view line, char separator, std::size_t maxFields)
    : line_(line) {
  maxFields = std::min(maxFields, kMaxCatalogueFields);
  if (separator != 0) {
    std::size_t kept = 0;
    std::size_t separators = 0;
    const auto found = [&](std::size_t at) {
      separatorAt_[kept] = static_cast<std::uint32_t>(at);
      kept += static_cast<std::size_t>(kept < maxFields);
      ++separators;
    };
    // Eight bytes at a time: a line has dozens of separators at places no
    // branch predictor guesses, and most words of eight hold one or none.
    const std::uint64_t pattern = kEveryByte * static_cast<unsigned char>(separator);
    std::size_t i = 0;
    for (; i + 8 <= line.size(); i += 8) {
      for (std::uint64_t matches = equalBytes(eightBytesAt(line.data() + i), pattern); matches != 0;
           matches &= matches - 1) {
        found(i + static_cast<std::size_t>(std::countr_zero(matches)) / 8);
      }
    }
    for (; i < line.size(); ++i) {
      if (line[i] == separator) {
        found(i);
      }
    }
    kept_ = kept;
    separators_ = separators;
  }
  count_ = std::min(kept_ + 1, maxFields);
}

std::string_view CatalogueFields::column(std::size_t n) const {
  if (n < 1 || n > count_) {
    return {};
  }
  const std::size_t start = n == 1 ? 0 : separatorAt_[n - 2] + 1;
  const std::size_t end = n - 1 < kept_ ? separatorAt_[n - 1] : line_.size();
  return line_.substr(start, std::min(end - start, kMaxCatalogueFieldBytes));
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

namespace {

std::string_view cutView(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) {
    return text;
  }
  std::size_t length = maxBytes;
  while (length > 0 && isUtf8Continuation(text[length])) {
    --length;
  }
  return text.substr(0, length);
}

}  // namespace

std::string cutText(std::string_view text, std::size_t maxBytes) {
  return std::string(cutView(text, maxBytes));
}

std::string catalogueTextField(std::string_view field, std::size_t maxBytes) {
  return std::string(trimCatalogueSpace(cutView(field, maxBytes)));
}

namespace {

// Powers of ten that a double holds exactly.
constexpr std::array<double, 16> kExactPowersOfTen{1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
// A whole number of this many digits is exact in a double.
constexpr int kExactDigits = 15;

// Reads a field that is just a decimal number: an optional minus sign, digits,
// and optionally a point with more digits. Short enough that the wizard's
// reader takes every digit. False for any other text.
bool readPlainDecimal(std::string_view text, double& value) {
  constexpr std::size_t kMaxPlainLength = 32;
  if (text.empty() || text.size() > kMaxPlainLength) {
    return false;
  }
  const bool negative = text.front() == '-';
  std::size_t i = negative ? 1 : 0;
  std::uint64_t digits = 0;
  int digitCount = 0;
  int fractionDigits = 0;
  bool inFraction = false;
  bool digitSinceStart = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (isDigit(c)) {
      digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
      ++digitCount;
      fractionDigits += inFraction ? 1 : 0;
      digitSinceStart = true;
    } else if (c == '.' && !inFraction && digitSinceStart) {
      inFraction = true;
      digitSinceStart = false;
    } else {
      return false;
    }
  }
  if (!digitSinceStart) {
    return false;  // no digits, or none after the point
  }
  if (digitCount <= kExactDigits) {
    // Both the digits and the power of ten are exact, so the one division
    // rounds correctly: the value the wizard's reader gives.
    value =
        static_cast<double>(digits) / kExactPowersOfTen[static_cast<std::size_t>(fractionDigits)];
    value = negative ? -value : value;
    return true;
  }
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size();
}

}  // namespace

double catalogueNumber(std::string_view field) {
  // Nearly every number of a catalogue is a plain decimal; it is converted
  // directly, without the reader's text copy and locale lookup. A catalogue
  // of thousands of threadmills holds a hundred thousand of them.
  double value = 0;
  if (readPlainDecimal(field, value)) {
    return value;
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
