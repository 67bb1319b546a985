#include "cli/list_matching.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>

#include "app/text_case.h"
#include "app/value_text.h"
#include "catalogue/tool_record.h"
#include "thread/thread_types.h"

namespace {

constexpr double kSameValue = 0.00001;

using EntryTest = std::function<bool(const ListEntry&)>;

std::optional<int> firstWhere(const std::vector<ListEntry>& entries, const EntryTest& test) {
  const auto found = std::find_if(entries.begin(), entries.end(), test);
  if (found == entries.end()) {
    return std::nullopt;
  }
  return static_cast<int>(found - entries.begin());
}

std::string withoutBlanks(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c != ' ' && c != '\t') {
      out.push_back(c);
    }
  }
  return toLowerAscii(out);
}

std::optional<long> wholeNumber(const std::string& text) {
  long number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
    return std::nullopt;
  }
  return number;
}

std::string_view beforeParenthesis(std::string_view text) {
  const auto open = text.find(" (");
  return open == std::string_view::npos ? text : text.substr(0, open);
}

}  // namespace

std::optional<int> findListEntry(const std::vector<ListEntry>& entries, const std::string& value) {
  if (auto exact = firstWhere(
          entries, [&](const ListEntry& entry) { return equalsIgnoringCase(entry.text, value); })) {
    return exact;
  }
  const std::string compact = withoutBlanks(value);
  return firstWhere(entries,
                    [&](const ListEntry& entry) { return withoutBlanks(entry.text) == compact; });
}

std::optional<int> findThreadType(const std::vector<ListEntry>& entries, const std::string& value) {
  if (auto entry = findListEntry(entries, value)) {
    return entry;
  }
  if (auto entry = firstWhere(entries, [&](const ListEntry& candidate) {
        return equalsIgnoringCase(beforeParenthesis(candidate.text), value);
      })) {
    return entry;
  }
  // The catalogue's own texts ("MCUSTOM", "Rp"): the list holds the types in code order.
  for (const ThreadTypeEntry& type : threadTypes()) {
    if (equalsIgnoringCase(type.catalogue_text, value) &&
        type.code < static_cast<int>(entries.size())) {
      return type.code;
    }
  }
  const auto code = wholeNumber(value);
  if (code && *code >= 0 && *code < static_cast<long>(entries.size())) {
    return static_cast<int>(*code);
  }
  return std::nullopt;
}

std::optional<int> findPitch(const std::vector<ListEntry>& entries, const std::string& value) {
  if (auto entry = findListEntry(entries, value)) {
    return entry;
  }
  const double wanted = parseValueText(value, false, false);
  if (wanted <= 0.0) {
    return std::nullopt;
  }
  return firstWhere(entries, [&](const ListEntry& entry) {
    return std::fabs(parseValueText(entry.text, false, false) - wanted) < kSameValue;
  });
}

std::optional<int> findMaterial(const std::vector<ListEntry>& entries, const std::string& value) {
  if (auto entry = findListEntry(entries, value)) {
    return entry;
  }
  const std::string start = toLowerAscii(value);
  if (start.empty()) {
    return std::nullopt;
  }
  return firstWhere(
      entries, [&](const ListEntry& entry) { return toLowerAscii(entry.text).starts_with(start); });
}

std::optional<int> findThreadmill(const std::vector<ListEntry>& rows, const ToolTable& tools,
                                  const std::string& key) {
  if (const auto index = wholeNumber(key)) {
    if (auto row = firstWhere(rows, [&](const ListEntry& entry) { return entry.data == *index; })) {
      return row;
    }
  }
  const auto recordOf = [&](const ListEntry& entry) -> const ToolRecord& {
    return tools.at(static_cast<int>(entry.data));
  };
  if (auto row = firstWhere(rows, [&](const ListEntry& entry) {
        return equalsIgnoringCase(recordOf(entry).edp_number, key);
      })) {
    return row;
  }
  return firstWhere(rows, [&](const ListEntry& entry) {
    return equalsIgnoringCase(recordOf(entry).insert_name, key);
  });
}
