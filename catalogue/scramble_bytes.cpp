#include "catalogue/scramble_bytes.h"

#include <array>
#include <bit>
#include <cstring>

namespace {

// A 32-bit linear congruential generator (the constants of Numerical
// Recipes). The C library's rand() is not used: its sequence differs between
// C libraries, and a .dat written on one machine must read on every other.
constexpr std::uint32_t kMultiplier = 1664525u;
constexpr std::uint32_t kIncrement = 1013904223u;

constexpr std::uint32_t nextState(std::uint32_t state) {
  return state * kMultiplier + kIncrement;
}

// The high bits of an LCG are the well-mixed ones.
char scrambled(char byte, std::uint32_t state) {
  return static_cast<char>(static_cast<unsigned char>(byte) ^ (state >> 24));
}

// Each step of the generator waits for the one before, which bounds a long
// buffer to one byte per multiplication's latency. Eight interleaved runs of
// the same sequence, each taking every eighth byte and stepping eight states
// at once, keep the processor's multipliers busy instead.
constexpr std::size_t kLanes = 8;

// The place in a 64-bit word of the j-th of the 8 bytes it is read from.
constexpr std::size_t keyByte(std::size_t j) {
  return std::endian::native == std::endian::little ? j : kLanes - 1 - j;
}

struct Stride {
  std::uint32_t multiplier = 1;
  std::uint32_t increment = 0;
};

// The generator applied kLanes times, as one step of the same form.
constexpr Stride laneStride() {
  Stride stride;
  for (std::size_t i = 0; i < kLanes; ++i) {
    stride.multiplier *= kMultiplier;
    stride.increment = stride.increment * kMultiplier + kIncrement;
  }
  return stride;
}

}  // namespace

void ByteScrambler::scramble(char* buffer, std::size_t length) {
  // Kept in locals while it runs: the buffer's bytes could alias the member,
  // which would otherwise be stored and reloaded for every byte.
  std::uint32_t state = state_;
  std::size_t i = 0;
  if (length >= 2 * kLanes) {
    constexpr Stride stride = laneStride();
    // lane[j] is the state that scrambles byte i + j.
    std::array<std::uint32_t, kLanes> lane;
    for (std::size_t j = 0; j < kLanes; ++j) {
      state = nextState(state);
      lane[j] = state;
    }
    for (; i + kLanes <= length; i += kLanes) {
      state = lane[kLanes - 1];  // the state after byte i + kLanes - 1
      // The eight key bytes XOR the eight buffer bytes at once.
      std::uint64_t key = 0;
#pragma GCC unroll 8
      for (std::size_t j = 0; j < kLanes; ++j) {
        key |= static_cast<std::uint64_t>(lane[j] >> 24) << (8 * keyByte(j));
        lane[j] = lane[j] * stride.multiplier + stride.increment;
      }
      std::uint64_t bytes;
      std::memcpy(&bytes, buffer + i, sizeof bytes);
      bytes ^= key;
      std::memcpy(buffer + i, &bytes, sizeof bytes);
    }
  }
  for (; i < length; ++i) {
    state = nextState(state);
    buffer[i] = scrambled(buffer[i], state);
  }
  state_ = state;
}

void ScrambleBytes(char* buffer, std::size_t length) {
  ByteScrambler().scramble(buffer, length);
}
