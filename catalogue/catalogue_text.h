#pragma once
// The text layer shared by the catalogue files: lines, the file's column
// separator, fields, and the small readers for field texts.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::size_t kMaxCatalogueLineBytes = 4095;
inline constexpr std::size_t kMaxCatalogueFieldBytes = 127;
// The most fields any catalogue file's line is split into.
inline constexpr std::size_t kMaxCatalogueFields = 256;

// Walks the lines of one file. A line ends at a line feed (dropped; a carriage
// return stays) or after 4095 bytes, the rest going on as the next line. The
// separator is undetermined until a line decides it: more than 2 semicolons
// make it ";", else more than 2 commas make it ",".
class CatalogueLineReader {
 public:
  explicit CatalogueLineReader(std::string_view content)
      : rest_(content), atEnd_(content.empty()) {}
  // Goes on with the separator an earlier part of the same file settled.
  CatalogueLineReader(std::string_view content, char separator)
      : rest_(content), atEnd_(content.empty()), separator_(separator) {}

  // The next line, or false at the end of the content.
  bool next(std::string_view& line);
  // ';', ',' or 0 while undetermined (a line split at 0 has no separators).
  char separator() const { return separator_; }
  // The content after the last line given.
  std::string_view rest() const { return atEnd_ ? std::string_view() : rest_; }

 private:
  std::string_view rest_;
  bool atEnd_;
  char separator_ = 0;
};

// The fields of one line, split at every separator without quoting. Each field
// holds at most 127 bytes; fields past maxFields (at most 256) are dropped. The
// fields are views into the line, which must outlive them.
class CatalogueFields {
 public:
  CatalogueFields(std::string_view line, char separator, std::size_t maxFields);

  // Column n counted from 1; empty when the line has no such column.
  std::string_view column(std::size_t n) const;
  std::size_t size() const { return count_; }
  // Every separator of the line, those past the last kept field included.
  std::size_t separators() const { return separators_; }

 private:
  // The line is read once and the fields are kept as the places of the
  // separators that end them: a catalogue of thousands of lines splits
  // without an allocation per line. Only the slots up to kept_ are ever
  // written or read.
  std::string_view line_;
  std::size_t count_ = 0;
  std::size_t kept_ = 0;
  std::size_t separators_ = 0;
  std::array<std::uint32_t, kMaxCatalogueFields + 1> separatorAt_;
};

// Removes space, tab, line feed, vertical tab, form feed, carriage return,
// backspace and bell at both ends.
std::string_view trimCatalogueSpace(std::string_view text);
// At most maxBytes of the text, never ending inside a UTF-8 sequence.
std::string cutText(std::string_view text, std::size_t maxBytes);
// A text field of a record: cut to the record field's length, then trimmed.
std::string catalogueTextField(std::string_view field, std::size_t maxBytes);
// The number in a field, read as the wizard reads numbers: "-" may separate a
// fraction, no inch conversion.
double catalogueNumber(std::string_view field);
// The integer at the start of a text the way atoi reads it: leading white
// space, an optional sign, digits; 0 without digits. Clamped to the int range.
int leadingInteger(std::string_view text);
// True when the trimmed text begins with a number (a digit, or a sign or
// decimal separator followed by a digit).
bool beginsWithNumber(std::string_view text);
