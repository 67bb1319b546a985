/*
 * Exercises file replacement on real files, each test in a temporary folder of its own. The tests
 * follow a replacement from written to flushed to renamed, and check both the target's content and
 * the names left in the folder. That listing is what reveals a temporary file left behind.
 */
#include "app/atomic_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <stdlib.h>

namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp() overwrites the X characters in place, so the string has to be writable and
    // afterwards holds the real folder name.
    std::string pattern = (fs::temp_directory_path() / "vh-atomic-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
  }
  void TearDown() override { fs::remove_all(folder); }

  std::string contentOf(const fs::path& file) const {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void write(const fs::path& file, const std::string& content) const {
    // The stream is a temporary destroyed at the end of the statement, so the content is flushed
    // and the file closed before the helper returns.
    std::ofstream(file, std::ios::binary) << content;
  }
  std::vector<std::string> namesInFolder() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
      names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no specified order; sorting lets the tests compare against fixed
    // lists.
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path folder;
};

TEST_F(AtomicFileTest, WrittenFilesTakeTheirNamesOnlyWhenRenamed) {
  write(folder / "a.nc", "old a");
  std::optional<PendingFileReplacement> a = PendingFileReplacement::write(folder / "a.nc", "new a");
  std::optional<PendingFileReplacement> b = PendingFileReplacement::write(folder / "b.nc", "new b");
  ASSERT_TRUE(a && b);
  // Both replacements are written by now, yet the old content still stands and the new name does
  // not exist.
  EXPECT_EQ(contentOf(folder / "a.nc"), "old a");
  EXPECT_FALSE(fs::exists(folder / "b.nc"));

  ASSERT_TRUE(a->flush());
  ASSERT_TRUE(b->flush());
  EXPECT_TRUE(a->rename());
  EXPECT_TRUE(b->rename());
  syncFolder(folder);
  EXPECT_EQ(contentOf(folder / "a.nc"), "new a");
  EXPECT_EQ(contentOf(folder / "b.nc"), "new b");
  EXPECT_EQ(namesInFolder(), (std::vector<std::string>{"a.nc", "b.nc"}))
      << "no temporary file stays behind";
  EXPECT_FALSE(a->rename()) << "a replacement is given its name once";
}

TEST_F(AtomicFileTest, ARenameWithoutFlushWaitsForTheDiskItself) {
  std::optional<PendingFileReplacement> a = PendingFileReplacement::write(folder / "a.nc", "new");
  ASSERT_TRUE(a);
  // commit() has to succeed here without an earlier flush() call.
  EXPECT_TRUE(a->commit());
  EXPECT_EQ(contentOf(folder / "a.nc"), "new");
}

TEST_F(AtomicFileTest, AnUncommittedReplacementLeavesTheFolderAsItWas) {
  write(folder / "a.nc", "old");
  {
    std::optional<PendingFileReplacement> written =
        PendingFileReplacement::write(folder / "a.nc", "new, written");
    std::optional<PendingFileReplacement> flushed =
        PendingFileReplacement::prepare(folder / "a.nc", "new, flushed");
    // The block ends the lifetime of both replacements, one from write() and one from prepare(),
    // so their destructors have run before the folder is examined.
    ASSERT_TRUE(written && flushed);
  }
  EXPECT_EQ(contentOf(folder / "a.nc"), "old");
  EXPECT_EQ(namesInFolder(), std::vector<std::string>{"a.nc"});
}

TEST_F(AtomicFileTest, AMissingFolderWritesNothing) {
  EXPECT_FALSE(PendingFileReplacement::write(folder / "missing" / "a.nc", "x"));
  EXPECT_FALSE(replaceFileAtomically(folder / "missing" / "a.nc", "x"));
  // The parent is listed to show that neither call created the missing folder or left a temporary
  // file beside it.
  EXPECT_TRUE(namesInFolder().empty());
}

}  // namespace
