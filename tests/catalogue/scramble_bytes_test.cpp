#include "catalogue/scramble_bytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

TEST(ScrambleBytesTest, IsItsOwnInverse) {
  std::string bytes;
  for (int i = 0; i < 5000; ++i) {
    bytes += static_cast<char>(i * 7);
  }
  std::string scrambled = bytes;
  ScrambleBytes(scrambled.data(), scrambled.size());
  EXPECT_NE(scrambled, bytes);
  ScrambleBytes(scrambled.data(), scrambled.size());
  EXPECT_EQ(scrambled, bytes);
}

TEST(ScrambleBytesTest, StartsAfreshForEveryBuffer) {
  // Every file is scrambled from the start of the sequence, so a prefix of a
  // file scrambles to the prefix of its scrambled form.
  std::string whole = "M;10;1.5;Solid;SP;E100;7.8;60;22";
  std::string prefix = whole.substr(0, 9);
  ScrambleBytes(whole.data(), whole.size());
  ScrambleBytes(prefix.data(), prefix.size());
  EXPECT_EQ(whole.substr(0, 9), prefix);
}

TEST(ScrambleBytesTest, KeepsTheSequenceShippedFilesWereWrittenWith) {
  // The scrambled copies written by one build must read with every later
  // build: the start of the byte sequence is part of the file format.
  std::string zeros(8, '\0');
  ScrambleBytes(zeros.data(), zeros.size());
  const std::string expected = "\x5A\x0D\x1D\x19\xA0\x7B\xCA\xA8";
  EXPECT_EQ(zeros, expected);
}

// The generator the scrambled files were written with, one byte at a time.
std::string scrambledOneByOne(std::string bytes) {
  std::uint32_t state = 0x5EED1CE5u;
  for (char& byte : bytes) {
    state = state * 1664525u + 1013904223u;
    byte = static_cast<char>(static_cast<unsigned char>(byte) ^ (state >> 24));
  }
  return bytes;
}

TEST(ScrambleBytesTest, EveryByteFollowsTheGeneratorOfTheFileFormat) {
  // Lengths around the sizes the scrambler handles in blocks, and a whole
  // catalogue's worth.
  for (const std::size_t length : {0, 1, 7, 8, 15, 16, 17, 23, 24, 25, 1000, 65537, 500003}) {
    std::string bytes(length, '\0');
    for (std::size_t i = 0; i < length; ++i) {
      bytes[i] = static_cast<char>(i * 31 + i / 7);
    }
    std::string scrambled = bytes;
    ScrambleBytes(scrambled.data(), scrambled.size());
    EXPECT_EQ(scrambled, scrambledOneByOne(bytes)) << length << " bytes";
  }
}

TEST(ScrambleBytesTest, PiecesScrambleAsTheWhole) {
  std::string whole;
  for (int i = 0; i < 70000; ++i) {
    whole += static_cast<char>(i * 13 + 5);
  }
  std::string inPieces = whole;
  ScrambleBytes(whole.data(), whole.size());
  ByteScrambler scrambler;
  std::size_t at = 0;
  for (const std::size_t length : {0, 1, 7, 65536, 4000, 16, 9, 33}) {
    scrambler.scramble(inPieces.data() + at, length);
    at += length;
  }
  scrambler.scramble(inPieces.data() + at, inPieces.size() - at);
  EXPECT_EQ(inPieces, whole);
}

}  // namespace
