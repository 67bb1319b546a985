#include "post/pattern_cost.h"

namespace post {
namespace {

struct PatternShape {
  bool anchored = false;
  int backtracking = 0;  // items that may try every remaining position
  int optional = 0;      // items that may be there or not
};

// Index after the set that starts at pattern[i] == '['.
std::size_t skipSet(std::string_view pattern, std::size_t i) {
  ++i;
  if (i < pattern.size() && pattern[i] == '^') {
    ++i;
  }
  // A ']' right at the start belongs to the set.
  if (i < pattern.size() && pattern[i] == ']') {
    ++i;
  }
  while (i < pattern.size() && pattern[i] != ']') {
    i += pattern[i] == '%' ? 2 : 1;
  }
  return i + 1;
}

PatternShape shapeOf(std::string_view pattern) {
  PatternShape shape;
  std::size_t i = 0;
  if (!pattern.empty() && pattern[0] == '^') {
    shape.anchored = true;
    i = 1;
  }
  while (i < pattern.size()) {
    const char c = pattern[i];
    if (c == '(' || c == ')') {
      ++i;
      continue;
    }
    if (c == '%' && i + 1 < pattern.size()) {
      const char next = pattern[i + 1];
      if (next == 'b') {
        ++shape.backtracking;
        i += 4;
        continue;
      }
      if (next == 'f') {
        i = i + 2 < pattern.size() && pattern[i + 2] == '[' ? skipSet(pattern, i + 2) : i + 2;
        continue;
      }
      if (next >= '0' && next <= '9') {
        ++shape.backtracking;
        i += 2;
        continue;
      }
    }
    // A single-character class, possibly followed by its quantifier.
    if (c == '[') {
      i = skipSet(pattern, i);
    } else {
      i += c == '%' ? 2 : 1;
    }
    if (i < pattern.size()) {
      const char quantifier = pattern[i];
      if (quantifier == '*' || quantifier == '+' || quantifier == '-') {
        ++shape.backtracking;
        ++i;
      } else if (quantifier == '?') {
        ++shape.optional;
        ++i;
      }
    }
  }
  return shape;
}

}  // namespace

double patternSteps(std::string_view pattern, std::size_t subjectLength) {
  const PatternShape shape = shapeOf(pattern);
  const double length = static_cast<double>(subjectLength) + 1.0;
  // k backtracking items place their ends at ordered positions: at most
  // C(length + k, k) ways, each checked along the pattern.
  double steps = static_cast<double>(pattern.size()) + 1.0;
  for (int k = 1; k <= shape.backtracking; ++k) {
    steps *= (length + k) / k;
    if (steps > 1e300) {
      return steps;
    }
  }
  for (int k = 0; k < shape.optional && steps < 1e300; ++k) {
    steps *= 2.0;
  }
  return shape.anchored ? steps : steps * length;
}

}  // namespace post
