#include "catalogue/catalogue_files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "catalogue/scramble_bytes.h"
#include "catalogue_builder.h"

namespace {

std::string scrambled(std::string bytes) {
  ScrambleBytes(bytes.data(), bytes.size());
  return bytes;
}

// A catalogue-like text of the given size whose lines all begin with the letter.
std::string catalogueText(char letter, std::size_t size) {
  std::string text;
  while (text.size() < size) {
    text += letter + std::to_string(text.size()) + ";SP;10;1.5\n";
  }
  return text;
}

std::size_t entriesIn(const std::filesystem::path& folder) {
  return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder),
                                                std::filesystem::directory_iterator{}));
}

TEST(ScrambledCopy, ConcurrentRewritesLeaveOneWholeCopy) {
  TemporaryFolder folder;
  // Sizes far apart, so that a copy cut off or written over by the other
  // writer shows in its length.
  const std::vector<std::string> contents{catalogueText('A', 400000), catalogueText('B', 90000)};
  std::atomic<bool> writing{true};
  std::vector<std::string> damaged;

  std::thread reader([&] {
    while (writing) {
      const CatalogueFileContent file = readCatalogueFile(folder.path(), "VelkTools");
      if (file.status == CatalogueFileStatus::Read && file.content != contents[0] &&
          file.content != contents[1]) {
        damaged.push_back(file.content.substr(0, 40) + "... of " +
                          std::to_string(file.content.size()) + " bytes");
      }
    }
  });
  std::vector<std::thread> writers;
  for (const std::string& content : contents) {
    writers.emplace_back([&folder, &content] {
      for (int round = 0; round < 40; ++round) {
        writeScrambledCopy(folder.path(), "VelkTools", content);
      }
    });
  }
  for (std::thread& writer : writers) {
    writer.join();
  }
  writing = false;
  reader.join();

  EXPECT_TRUE(damaged.empty()) << damaged.size() << " damaged reads, first: " << damaged.front();
  const std::string last = folder.read("VelkTools.dat");
  EXPECT_TRUE(last == scrambled(contents[0]) || last == scrambled(contents[1]))
      << "last copy of " << last.size() << " bytes";
  EXPECT_EQ(entriesIn(folder.path()), 1u) << "no temporary file is left behind";
}

// Files of this process may grow to the given size only while it lives.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved_;
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*previousHandler_)(int) = nullptr;
};

TEST(ScrambledCopy, AWriteCutShortKeepsTheOldCopy) {
  TemporaryFolder folder;
  const std::string old = catalogueText('A', 2000);
  writeScrambledCopy(folder.path(), "VelkTools", old);
  {
    const FileSizeLimit limit(4096);
    writeScrambledCopy(folder.path(), "VelkTools", catalogueText('B', 20000));
  }
  EXPECT_EQ(folder.read("VelkTools.dat"), scrambled(old));
  EXPECT_EQ(entriesIn(folder.path()), 1u) << "the cut temporary file is removed";
}

// Identity of the file on disk: a rewrite through a new file changes it.
std::filesystem::file_time_type::rep writeStamp(const std::filesystem::path& file) {
  return std::filesystem::last_write_time(file).time_since_epoch().count();
}

TEST(ScrambledCopy, IsRewrittenOnlyWhenAByteDiffers) {
  TemporaryFolder folder;
  // Larger than the pieces the comparison reads in, and a change far into it.
  std::string content = catalogueText('A', 300000);
  writeScrambledCopy(folder.path(), "VelkTools", content);
  const auto path = folder.path() / "VelkTools.dat";
  std::filesystem::last_write_time(path, std::filesystem::file_time_type{});
  writeScrambledCopy(folder.path(), "VelkTools", content);
  EXPECT_EQ(writeStamp(path), 0) << "a current copy is left alone";

  content[250000] = content[250000] == '1' ? '2' : '1';
  writeScrambledCopy(folder.path(), "VelkTools", content);
  EXPECT_EQ(folder.read("VelkTools.dat"), scrambled(content));
  EXPECT_EQ(entriesIn(folder.path()), 1u);
}

TEST(ScrambledCopy, AFailedRenameRemovesTheNewCopy) {
  TemporaryFolder folder;
  // A folder that is not empty cannot be replaced by a file.
  std::filesystem::create_directory(folder.path() / "VelkTools.dat");
  folder.write("VelkTools.dat/keep", "kept");
  writeScrambledCopy(folder.path(), "VelkTools", catalogueText('B', 2000));
  EXPECT_EQ(folder.read("VelkTools.dat/keep"), "kept");
  EXPECT_EQ(entriesIn(folder.path()), 1u);
}

// The digest stands for what a read gives, in every form the file can take.
TEST(CatalogueFileDigest, IsOfWhatAReadGives) {
  const std::string large = catalogueText('A', 200000);  // several reading pieces
  const std::vector<std::pair<const char*, std::function<void(const TemporaryFolder&)>>> forms{
      {"plain", [&](const TemporaryFolder& f) { f.write("VelkTools.csv", large); }},
      {"scrambled only",
       [&](const TemporaryFolder& f) { f.write("VelkTools.dat", scrambled(large)); }},
      {"plain before an older scrambled copy",
       [&](const TemporaryFolder& f) {
         f.write("VelkTools.csv", large);
         f.write("VelkTools.dat", scrambled("old"));
       }},
      {"empty", [](const TemporaryFolder& f) { f.write("VelkTools.csv", ""); }},
      {"missing", [](const TemporaryFolder&) {}},
      {"a folder in its place",
       [](const TemporaryFolder& f) {
         std::filesystem::create_directory(f.path() / "VelkTools.csv");
       }},
  };
  for (const auto& [what, make] : forms) {
    SCOPED_TRACE(what);
    TemporaryFolder folder;
    make(folder);
    const CatalogueFileContent read = readCatalogueFile(folder.path(), "VelkTools");
    FileDigestMemo noMemo;
    const CatalogueFileDigest digest = digestCatalogueFile(folder.path(), "VelkTools", noMemo);
    EXPECT_EQ(digest.status, read.status);
    EXPECT_EQ(digest.plain, read.plain);
    if (read.status == CatalogueFileStatus::Read) {
      EXPECT_EQ(digest.digest, digestOf(read.content));
    }
  }
}

TEST(ScrambledCopy, HoldsOnlyTheScrambledFormOfItsPlainDigest) {
  TemporaryFolder folder;
  FileDigestMemo noMemo;
  std::string content = catalogueText('A', 150000);
  folder.write("VelkTools.dat", scrambled(content));
  EXPECT_TRUE(holdsScrambledCopy(folder.path(), "VelkTools", digestOf(content), noMemo));
  const std::string plainCopy = content;
  content[140000] = content[140000] == '1' ? '2' : '1';
  EXPECT_FALSE(holdsScrambledCopy(folder.path(), "VelkTools", digestOf(content), noMemo))
      << "a byte changed far into the file";
  EXPECT_FALSE(holdsScrambledCopy(folder.path(), "VelkTools", digestOf(plainCopy + "x"), noMemo))
      << "another length";
  folder.write("VelkTools.dat", plainCopy);
  EXPECT_FALSE(holdsScrambledCopy(folder.path(), "VelkTools", digestOf(plainCopy), noMemo))
      << "the plain bytes under the scrambled name";
  std::filesystem::remove(folder.path() / "VelkTools.dat");
  EXPECT_FALSE(holdsScrambledCopy(folder.path(), "VelkTools", digestOf(plainCopy), noMemo));
}

TEST(ScrambledCopy, ARememberedCopyIsToldWithoutReadingIt) {
  TemporaryFolder folder;
  const std::string content = catalogueText('A', 1000);
  folder.write("VelkTools.dat", scrambled(content));
  const std::filesystem::path copy = folder.path() / "VelkTools.dat";
  FileDigestMemo memo(folder.path());
  EXPECT_EQ(rememberedScrambledCopy(folder.path(), "VelkTools", digestOf(content), memo),
            std::nullopt)
      << "not remembered yet";
  EXPECT_EQ(rememberedScrambledCopy(folder.path(), "VelkTools", digestOf(content + "x"), memo),
            false)
      << "another size";

  // The copy as it is now remembered as holding other bytes of its size,
  // as if it had been left alone long enough: the memo's word is taken.
  std::string other = content;
  other[500] = '#';
  FileState state = *fileStateOf(copy);
  state.looked_at_ns += 2 * FileDigestMemo::kSettledNs;
  memo.remember(state, true, digestOf(other));
  EXPECT_EQ(rememberedScrambledCopy(folder.path(), "VelkTools", digestOf(other), memo), true);
  EXPECT_EQ(rememberedScrambledCopy(folder.path(), "VelkTools", digestOf(content), memo), false);
  EXPECT_TRUE(holdsScrambledCopy(folder.path(), "VelkTools", digestOf(other), memo));

  // Written anew, the copy is read again.
  TemporaryFolder elsewhere;
  elsewhere.write("VelkTools.dat", scrambled(content));
  std::filesystem::rename(elsewhere.path() / "VelkTools.dat", copy);
  EXPECT_EQ(rememberedScrambledCopy(folder.path(), "VelkTools", digestOf(content), memo),
            std::nullopt);
  EXPECT_TRUE(holdsScrambledCopy(folder.path(), "VelkTools", digestOf(content), memo));
}

}  // namespace
