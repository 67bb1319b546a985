#include "output/post_configurations.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

constexpr std::size_t kMaximumValueLength = 200;
constexpr std::string_view kGenericPrefix = "Generic ";

bool isLineEnd(char c) {
  return c == '\r' || c == '\n';
}

bool isTrailingSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// Leading characters the entry is cleared of: blank, tab, line feed, vertical
// tab, form feed, carriage return, backspace and bell.
bool isLeadingJunk(char c) {
  return c == ' ' || (c >= '\a' && c <= '\r');
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isTrailingSpace(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && isTrailingSpace(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

std::string cleanedValue(std::string_view raw) {
  std::string value;
  for (const char c : raw) {
    if (c != '"') {
      value.push_back(c);
    }
  }
  while (!value.empty() && isTrailingSpace(value.back())) {
    value.pop_back();
  }
  const auto first = std::find_if_not(value.begin(), value.end(), isLeadingJunk);
  value.erase(value.begin(), first);
  return value;
}

bool hasCpsExtension(const std::filesystem::path& file) {
  std::string extension = file.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".cps";
}

std::optional<std::string> readHead(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    return std::nullopt;
  }
  std::string head(kConfigurationHeadBytes, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<std::size_t>(in.gcount()));
  if (head.size() < kMinimumConfigurationBytes) {
    return std::nullopt;
  }
  // The last byte read never takes part: the reader reserves it for the end mark.
  head.pop_back();
  return head;
}

}  // namespace

std::optional<std::string> configurationDescription(std::string_view head) {
  const std::size_t keyword = head.find("description");
  if (keyword == std::string_view::npos) {
    return std::nullopt;
  }
  std::size_t equals = keyword;
  while (equals < head.size() && head[equals] != '=') {
    if (isLineEnd(head[equals])) {
      return std::nullopt;
    }
    ++equals;
  }
  if (equals == head.size()) {
    return std::nullopt;
  }
  const std::size_t valueStart = equals + 1;
  std::size_t valueEnd = valueStart;
  while (valueEnd < head.size() && !isLineEnd(head[valueEnd])) {
    ++valueEnd;
  }
  if (valueEnd == head.size()) {
    return std::nullopt;
  }

  // The character before the line end is the statement's closing ";" or ",".
  const std::size_t length = std::min(valueEnd - valueStart, kMaximumValueLength);
  const std::string_view raw =
      length < 2 ? std::string_view{} : head.substr(valueStart, length - 1);
  std::string value = cleanedValue(raw);
  if (value.size() <= 1) {
    return std::nullopt;
  }
  if (const std::size_t semicolon = value.find(';'); semicolon != std::string::npos) {
    value = std::string(trimmed(std::string_view(value).substr(0, semicolon)));
  }
  if (value.starts_with(kGenericPrefix)) {
    value = std::string(trimmed(std::string_view(value).substr(kGenericPrefix.size())));
  }
  return value;
}

std::vector<PostConfiguration> listPostConfigurations(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    if (hasCpsExtension(it->path()) && it->is_regular_file(error)) {
      files.push_back(it->path());
    }
  }
  std::sort(files.begin(), files.end());

  std::vector<PostConfiguration> configurations;
  for (const auto& file : files) {
    const auto head = readHead(file);
    if (!head) {
      continue;
    }
    if (auto description = configurationDescription(*head)) {
      configurations.push_back({std::move(*description), file});
    }
  }
  return configurations;
}

std::optional<std::string> readConfigurationText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    return std::nullopt;
  }
  std::ostringstream content;
  content << in.rdbuf();
  if (in.bad()) {
    return std::nullopt;
  }
  return content.str();
}
