#include "util/format_message.h"

#include <cinttypes>
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "util/utf16.h"

namespace util {

namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

MessageArgument::MessageArgument(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%g", value);
  text_ = buffer;
}

MessageArgument::MessageArgument(std::u16string_view text) : text_(utf8FromUtf16(text)) {}

MessageArgument::MessageArgument(const void* pointer) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "0x%08" PRIxPTR, reinterpret_cast<std::uintptr_t>(pointer));
  text_ = buffer;
}

namespace {

// The one replacement loop for both argument forms; argumentText(n) gives the
// text of argument n (from 1), empty beyond the last.
template <typename ArgumentText>
std::string fillTemplate(std::string_view templateText, ArgumentText argumentText) {
  std::string out;
  std::size_t i = 0;
  while (i < templateText.size()) {
    const char c = templateText[i];
    if (c != '%' || i + 1 >= templateText.size()) {
      out.push_back(c);
      ++i;
      continue;
    }
    if (templateText[i + 1] == '%') {
      out.push_back('%');
      i += 2;
      continue;
    }
    std::size_t digitsEnd = i + 1;
    std::size_t number = 0;
    while (digitsEnd < templateText.size() && digitsEnd < i + 4 &&
           isDigit(templateText[digitsEnd])) {
      number = number * 10 + static_cast<std::size_t>(templateText[digitsEnd] - '0');
      ++digitsEnd;
    }
    if (digitsEnd == i + 1) {
      out.push_back('%');
      ++i;
      continue;
    }
    if (number >= 1) {
      out += argumentText(number);
    }
    i = digitsEnd;
  }
  return out;
}

}  // namespace

std::string formatMessage(std::string_view templateText,
                          std::initializer_list<MessageArgument> arguments) {
  return fillTemplate(templateText, [&](std::size_t number) {
    return number <= arguments.size() ? arguments.begin()[number - 1].text() : std::string();
  });
}

std::string formatMessage(std::string_view templateText,
                          const std::vector<std::string>& arguments) {
  return fillTemplate(templateText, [&](std::size_t number) {
    return number <= arguments.size() ? arguments[number - 1] : std::string();
  });
}

}  // namespace util
