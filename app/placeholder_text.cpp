#include "app/placeholder_text.h"

#include "app/language.h"

std::string fillPlaceholders(std::string_view pattern, const std::vector<std::string>& values) {
  std::string text;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const bool marker = pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
                        pattern[i + 1] <= '9';
    const auto index = marker ? static_cast<std::size_t>(pattern[i + 1] - '1') : values.size();
    if (index < values.size()) {
      text += values[index];
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

std::string translatedMessage(std::string_view pattern, const std::vector<std::string>& values) {
  return fillPlaceholders(translateText(pattern), values);
}
