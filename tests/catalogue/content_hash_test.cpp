// A file's digest read in pieces is the digest of its bytes read whole, and a
// file it must not take is refused rather than read on.

#include "catalogue/content_hash.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "catalogue/scramble_bytes.h"
#include "catalogue_builder.h"

namespace {

// 131 is odd, so any 256 bytes in a row hold each byte value once.
std::string bytesOfAllValues(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) {
    bytes[i] = static_cast<char>((i * 131) % 256);
  }
  return bytes;
}

TEST(DigestOfFile, InPiecesIsTheDigestOfTheWhole) {
  TemporaryFolder folder;
  // The sizes cover an empty file, a single byte, 64 KiB exactly and one byte more, and a longer
  // odd length.
  for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{65536},
                                 std::size_t{65537}, std::size_t{300001}}) {
    SCOPED_TRACE(size);
    const std::string bytes = bytesOfAllValues(size);
    folder.write("plain", bytes);
    // The limit equals the file's size, so a file exactly at the limit must still be read.
    EXPECT_EQ(digestOfFile(folder.path() / "plain", false, size), digestOf(bytes));
    std::string scrambled = bytes;
    // Works in place, hence on a copy: the plain bytes are still needed for the expected digest.
    ScrambleBytes(scrambled.data(), scrambled.size());
    folder.write("scrambled", scrambled);
    // With the flag set, the digest is that of the bytes after unscrambling, so a plain file and
    // its scrambled copy give the same one.
    EXPECT_EQ(digestOfFile(folder.path() / "scrambled", true, size), digestOf(bytes));
  }
}

TEST(DigestOfFile, RefusesWhatItMustNotRead) {
  TemporaryFolder folder;
  folder.write("large", bytesOfAllValues(70000));
  EXPECT_FALSE(digestOfFile(folder.path() / "large", false, 69999)) << "more than the most";
  EXPECT_TRUE(digestOfFile(folder.path() / "large", false, 70000));
  EXPECT_FALSE(digestOfFile(folder.path() / "missing", false, 100));
  std::filesystem::create_directory(folder.path() / "folder");
  EXPECT_FALSE(digestOfFile(folder.path() / "folder", false, 100));
}

TEST(ContentDigest, TellsContentsApart) {
  EXPECT_EQ(digestOf("VH;1.5;M10"), digestOf(std::string("VH;1.5;M10")));
  EXPECT_NE(digestOf("VH;1.5;M10"), digestOf("VH;1.5;M12"));
  // The explicit length keeps the zero byte in the string, so two bytes are compared with one.
  EXPECT_NE(digestOf(std::string("a\0", 2)), digestOf("a")) << "the length counts";
}

}  // namespace
