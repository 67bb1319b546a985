#pragma once
// The wizard's pages, in the order Next takes them.

namespace page {

inline constexpr int kThreadSize = 0;    // "Specify Thread Size"
inline constexpr int kThreadmill = 1;    // "Select Threadmill"
inline constexpr int kWorkMaterial = 2;  // "Work Material"
inline constexpr int kFormatOutput = 3;  // "Format Output"
inline constexpr int kNcCode = 4;        // "NC Code"
inline constexpr int kLast = kNcCode;

}  // namespace page
