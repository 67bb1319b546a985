// The memo of file digests: a digest comes back only for a file in the very
// state it was remembered in, only files left alone long enough are
// remembered, and a memo file that does not read back whole is passed over.

#include "catalogue/file_digest_memo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "catalogue_builder.h"

namespace {

// The times in a FileState are in nanoseconds.
constexpr std::int64_t kSecondNs = 1'000'000'000;

// A file last changed a minute before it was looked at.
FileState settledFile(std::uint64_t inode = 7) {
  FileState state;
  state.device = 2049;
  state.inode = inode;
  state.size = 4096;
  state.modified_ns = 1'700'000'000 * kSecondNs;
  // The two times differ by a few nanoseconds, so a memo that mixed them up would fail the tests
  // that alter only one.
  state.changed_ns = state.modified_ns + 5;
  // A minute after the last change counts as settled, so remember accepts this state unless a test
  // alters it.
  state.looked_at_ns = state.changed_ns + 60 * kSecondNs;
  return state;
}

constexpr ContentDigest kDigest{4096, 0x1234'5678'9abc'def0};

TEST(FileDigestMemo, RecallsOnlyTheFileInTheStateItWasRememberedIn) {
  TemporaryFolder folder;
  FileDigestMemo memo(folder.path());
  memo.remember(settledFile(), false, kDigest);
  EXPECT_EQ(memo.recall(settledFile(), false), kDigest);
  // The time of looking only decides whether a state may be remembered. It is no part of the
  // match, or a digest could never be recalled on a later look.
  FileState lookedAtLater = settledFile();
  lookedAtLater.looked_at_ns += 3600 * kSecondNs;
  EXPECT_EQ(memo.recall(lookedAtLater, false), kDigest);

  // Each entry alters one field by the smallest step, starting from a fresh state, so each field
  // is shown to matter by itself.
  const std::vector<std::pair<const char*, std::function<void(FileState&)>>> changes{
      {"another device", [](FileState& s) { s.device += 1; }},
      {"another inode (the file replaced)", [](FileState& s) { s.inode += 1; }},
      {"another size", [](FileState& s) { s.size += 1; }},
      {"modified", [](FileState& s) { s.modified_ns += 1; }},
      {"changed (written, its times set back)", [](FileState& s) { s.changed_ns += 1; }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    FileState state = settledFile();
    change(state);
    EXPECT_FALSE(memo.recall(state, false).has_value());
  }
  // The flag belongs to the key: a file's digest as it lies on disk must never be handed out for
  // its unscrambled content.
  EXPECT_FALSE(memo.recall(settledFile(), true).has_value())
      << "the digest of the bytes unscrambled is another one";
}

TEST(FileDigestMemo, RemembersOnlyFilesLeftAloneLongEnough) {
  TemporaryFolder folder;
  FileDigestMemo memo(folder.path());
  FileState justWritten = settledFile();
  // One nanosecond short of the required rest. A file changed so recently could be written again
  // without its recorded times moving, where the file system's clock is coarse, and the old digest
  // would then pass for the new content.
  justWritten.looked_at_ns = justWritten.changed_ns + FileDigestMemo::kSettledNs - 1;
  memo.remember(justWritten, false, kDigest);
  EXPECT_FALSE(memo.recall(justWritten, false).has_value());

  FileState modifiedIntoTheFuture = settledFile(8);
  // Only the modified time is moved; the changed time still lies a minute back. So both times must
  // be old enough, not just one of them.
  modifiedIntoTheFuture.modified_ns = modifiedIntoTheFuture.looked_at_ns + kSecondNs;
  memo.remember(modifiedIntoTheFuture, false, kDigest);
  EXPECT_FALSE(memo.recall(modifiedIntoTheFuture, false).has_value());

  memo.save();
  EXPECT_FALSE(folder.has("file-digests")) << "nothing was remembered, so nothing is written";
}

TEST(FileDigestMemo, KeepsWhatWasRememberedForTheNextStart) {
  TemporaryFolder folder;
  {
    // The inner scope ends this memo before the next one is built, so what is recalled below can
    // only have come from the saved file.
    FileDigestMemo memo(folder.path());
    memo.remember(settledFile(1), false, kDigest);
    memo.remember(settledFile(2), true, {1, 2});
    // The same file remembered again in a later state replaces its entry.
    FileState rewritten = settledFile(1);
    rewritten.changed_ns += kSecondNs;
    // The look moves along with the change, so the later state is as settled as the first and is
    // accepted.
    rewritten.looked_at_ns += kSecondNs;
    memo.remember(rewritten, false, {3, 4});
    memo.save();
  }
  const FileDigestMemo next(folder.path());
  FileState rewritten = settledFile(1);
  rewritten.changed_ns += kSecondNs;
  EXPECT_EQ(next.recall(rewritten, false), (ContentDigest{3, 4}));
  // The earlier state is gone: a file has one entry, and a later state takes its place instead of
  // standing beside it.
  EXPECT_FALSE(next.recall(settledFile(1), false).has_value());
  EXPECT_EQ(next.recall(settledFile(2), true), (ContentDigest{1, 2}));
}

TEST(FileDigestMemo, ForgetsTheFirstRememberedFilesBeyondItsSize) {
  TemporaryFolder folder;
  FileDigestMemo memo(folder.path());
  // Two files more than the memo holds, so the first two must go while the third and the last
  // stay.
  const auto files = static_cast<std::uint64_t>(FileDigestMemo::kMostEntries) + 2;
  for (std::uint64_t inode = 1; inode <= files; ++inode) {
    // Each digest is made from its inode number, so an entry recalled for the wrong file would
    // show.
    memo.remember(settledFile(inode), false, {inode, inode});
  }
  memo.save();
  const FileDigestMemo next(folder.path());
  EXPECT_FALSE(next.recall(settledFile(1), false).has_value());
  EXPECT_FALSE(next.recall(settledFile(2), false).has_value());
  EXPECT_EQ(next.recall(settledFile(3), false), (ContentDigest{3, 3}));
  EXPECT_EQ(next.recall(settledFile(files), false), (ContentDigest{files, files}));
}

TEST(FileDigestMemo, AMemoFileThatDoesNotReadBackWholeIsPassedOver) {
  TemporaryFolder saved;
  {
    FileDigestMemo memo(saved.path());
    memo.remember(settledFile(), false, kDigest);
    memo.save();
  }
  // A good memo file with one entry; each damage gets its own copy of these bytes and a fresh
  // folder.
  const std::string whole = saved.read("file-digests");
  const std::vector<std::pair<const char*, std::function<std::string(std::string)>>> damages{
      {"empty", [](const std::string&) { return std::string(); }},
      {"cut short", [](const std::string& bytes) { return bytes.substr(0, bytes.size() - 1); }},
      {"a byte longer", [](const std::string& bytes) { return bytes + "x"; }},
      {"a digest byte changed",
       [](std::string bytes) {
         // One flipped bit leaves the length and layout as they were, so the memo can notice it
         // only by checking the content.
         bytes[bytes.size() - 12] ^= 0x01;
         return bytes;
       }},
      {"another layout", [](std::string bytes) { return bytes.replace(0, 8, "VHDIGM99"); }},
      {"a count far too large",
       [](std::string bytes) {
         // Byte 8 comes right after the eight bytes that name the layout. The count must be held
         // against the file's real size before it is relied on.
         bytes[8] = '\x7f';
         return bytes;
       }},
      {"text", [](const std::string&) { return std::string(200, 'a'); }},
  };
  for (const auto& [what, damage] : damages) {
    SCOPED_TRACE(what);
    TemporaryFolder folder;
    folder.write("file-digests", damage(whole));
    const FileDigestMemo memo(folder.path());
    EXPECT_FALSE(memo.recall(settledFile(), false).has_value());
  }
  TemporaryFolder folder;
  std::filesystem::create_directory(folder.path() / "file-digests");
  const FileDigestMemo memo(folder.path());
  EXPECT_FALSE(memo.recall(settledFile(), false).has_value()) << "a folder in its place";
}

TEST(FileDigestMemo, AMemoWithoutAFolderRemembersNothing) {
  // Built without a folder, a memo still takes every call: remember does nothing and recall finds
  // nothing, so callers need no special case.
  FileDigestMemo memo;
  memo.remember(settledFile(), false, kDigest);
  EXPECT_FALSE(memo.recall(settledFile(), false).has_value());
}

TEST(FileDigestMemo, OnlyRegularFilesHaveAState) {
  TemporaryFolder folder;
  folder.write("file.csv", "abc");
  const auto state = fileStateOf(folder.path() / "file.csv");
  // Asserted because the state is read through the optional on the next line.
  ASSERT_TRUE(state.has_value());
  EXPECT_EQ(state->size, 3u);
  EXPECT_FALSE(fileStateOf(folder.path() / "missing.csv").has_value());
  EXPECT_FALSE(fileStateOf(folder.path()).has_value()) << "a folder";
}

}  // namespace
