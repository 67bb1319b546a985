#pragma once

#include <string>

namespace post {

// How one kind of number (coordinates, feeds) is written on a control.
struct NumberFormat {
  int decimals = 3;
  // Fanuc-family controls read a number without a point as counts of the least input
  // unit, so whole numbers get one: "10." instead of "10".
  bool alwaysDecimalPoint = false;
  // Heidenhain writes every coordinate with its sign: "X+5".
  bool plusSign = false;
};

// Larger numbers are no coordinates or feeds of any control.
inline constexpr double kLargestFormattedNumber = 1e15;

// Rounds half away from zero to the format's decimals and drops trailing zeros; never
// writes "-0". Throws PostError for NaN, infinities and numbers from
// kLargestFormattedNumber on, which no control can read.
std::string formatNumber(double value, const NumberFormat& format);

// value rounded to the given number of decimals, as the control will read it back.
double roundToDecimals(double value, int decimals);

}  // namespace post
