#pragma once
// Whether a field's text is a number the field can take: one number, written
// as the number reader reads it, followed by nothing but one of the field's
// own units. Texts such as "1e308", "15 cm" or "15abc" read as some number
// when read leniently; a field check refuses them instead.

#include <initializer_list>
#include <span>
#include <string_view>

// A decimal number ("12", "-1.5", "0,75", ".5") or a fraction ("3/4",
// "1 1/2", "1_1/2") with a non-zero denominator, optionally signed, then
// optionally one of the units exactly as given (the readers of the units know
// only some letter cases), with blanks around. Every part of the text must
// belong to one of these.
bool isNumberText(std::string_view text, std::span<const std::string_view> units);
inline bool isNumberText(std::string_view text, std::initializer_list<std::string_view> units) {
  return isNumberText(text, std::span<const std::string_view>(units.begin(), units.size()));
}

// A length as the length readers take it: a number, optionally followed by
// mm or in (inch) in the letter cases they know.
bool isLengthText(std::string_view text);
