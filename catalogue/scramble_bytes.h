#pragma once
// The scrambled (.dat) form of the catalogue files.

#include <cstddef>
#include <cstdint>

// XORs every byte with the next value of a fixed-seed generator kept in this
// program, so the result is the same on every machine and the operation is its
// own inverse: scrambling scrambled bytes gives the plain bytes back.
void ScrambleBytes(char* buffer, std::size_t length);

// The same over bytes that come in pieces: the pieces scrambled one after the
// other come out as the whole would with ScrambleBytes.
class ByteScrambler {
 public:
  void scramble(char* buffer, std::size_t length);

 private:
  std::uint32_t state_ = 0x5EED1CE5u;
};
