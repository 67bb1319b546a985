#include "readback/block_words.h"

#include <cctype>

#include "readback/decimal_text.h"
#include "readback/programmed_move.h"

namespace readback {
namespace {

bool isLetter(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

bool startsNumber(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '+' || c == '.';
}

// The number at the start of `text`; its length in `used`.
std::optional<double> leadingNumber(std::string_view text, std::size_t& used) {
  std::size_t end = 0;
  if (end < text.size() && (text[end] == '+' || text[end] == '-')) {
    ++end;
  }
  while (end < text.size() &&
         (std::isdigit(static_cast<unsigned char>(text[end])) != 0 || text[end] == '.')) {
    ++end;
  }
  const std::optional<double> value = wholeDecimal(text.substr(0, end));
  if (value) {
    used = end;
  }
  return value;
}

}  // namespace

std::vector<BlockWord> blockWords(std::string_view text, int line) {
  std::vector<BlockWord> words;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == ';') {
      break;
    }
    if (c == '(') {
      const auto close = text.find(')', i);
      if (close == std::string_view::npos) {
        throw ProgramError(line, problem::kCommentNotClosed);
      }
      i = close + 1;
      continue;
    }
    if (std::isspace(static_cast<unsigned char>(c)) != 0) {
      ++i;
      continue;
    }
    if (!isLetter(c)) {
      throw ProgramError(line, problem::kNotAWord, {text.substr(i, 12)});
    }
    BlockWord word;
    while (i < text.size() && isLetter(text[i])) {
      word.address += static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
      ++i;
    }
    if (i < text.size() && text[i] == '=') {
      ++i;
    }
    if (i < text.size() && startsNumber(text[i])) {
      std::size_t used = 0;
      word.value = leadingNumber(text.substr(i), used);
      if (!word.value) {
        throw ProgramError(line, problem::kNumberUnreadable, {word.address});
      }
      i += used;
    } else if (word.address.size() == 1) {
      throw ProgramError(line, problem::kNoNumber, {word.address});
    }
    words.push_back(std::move(word));
  }
  return words;
}

}  // namespace readback
