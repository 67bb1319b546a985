#include "catalogue/scramble_bytes.h"

void ByteScrambler::scramble(char* buffer, std::size_t length) {
  // Kept in a local while it runs: the buffer's bytes could alias the member,
  // which would otherwise be stored and reloaded for every byte.
  std::uint32_t state = state_;
  for (std::size_t i = 0; i < length; ++i) {
    // A 32-bit linear congruential generator (the constants of Numerical
    // Recipes). The C library's rand() is not used: its sequence differs
    // between C libraries, and a .dat written on one machine must read on
    // every other. The high bits of an LCG are the well-mixed ones.
    state = state * 1664525u + 1013904223u;
    buffer[i] = static_cast<char>(static_cast<unsigned char>(buffer[i]) ^ (state >> 24));
  }
  state_ = state;
}

void ScrambleBytes(char* buffer, std::size_t length) {
  ByteScrambler().scramble(buffer, length);
}
