#pragma once
// Units the whole program shares. Lengths are millimetres everywhere inside the
// program; inches exist only at its edges (typed values, catalogue entries,
// inch programs).

inline constexpr double kMillimetresPerInch = 25.4;
