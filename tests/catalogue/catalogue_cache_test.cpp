// The cache of parsed catalogues: what a load reads from it must be what a
// parse of the same files gives, and anything else in its place (another
// program's or other contents' cache, a damaged file) must be passed over.

#include "catalogue/catalogue_cache.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "catalogue/file_digest_memo.h"
#include "catalogue/load_catalogues.h"
#include "catalogue_builder.h"

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> cacheFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    files.push_back(entry->path());
  }
  return files;
}

std::string bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void expectSameCatalogue(const Catalogue& a, const Catalogue& b) {
  EXPECT_EQ(a.tools.records, b.tools.records);
  EXPECT_EQ(a.feed_speed.product_count, b.feed_speed.product_count);
  EXPECT_EQ(a.feed_speed.rows, b.feed_speed.rows);
  EXPECT_EQ(a.custom_pitches.pitches_mm, b.custom_pitches.pitches_mm);
}

void expectSameMessages(const CatalogueMessages& a, const CatalogueMessages& b) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].pattern, b[i].pattern);
    EXPECT_EQ(a[i].values, b[i].values);
  }
}

class CatalogueCache : public ::testing::Test {
 protected:
  void SetUp() override {
    files_.write("VelkFeedSpeed.csv", feedSpeedFile({"SP", "MR"}, {"Brass", "Steel"}));
    // A pipe threadmill, a fractional size, texts of every length and a
    // product series the feed/speed table lacks, so that every kind of field
    // and a message go through the cache.
    files_.write("VelkTools.csv",
                 threadmillHeader() + "\n" + threadmillLine({{9, "A-1"}}) + "\n" +
                     threadmillLine({{1, ""},
                                     {2, "14"},
                                     {3, "NPT"},
                                     {5, "1/2"},
                                     {9, "P-2"},
                                     {35, "7"},
                                     {36, "21.3"},
                                     {41, "18.9"}}) +
                     "\n" + threadmillLine({{8, "XYZ"}, {9, "X-3"}, {34, std::string(200, 'l')}}) +
                     "\n");
    files_.write("CustomTools.csv", threadmillLine({{4, "12"}, {9, "C-4"}}) + "\n");
  }

  CatalogueMessages load(Catalogue& catalogue) const {
    return loadCatalogue({files_.path(), {}, cache_.path()}, catalogue);
  }
  CatalogueMessages parse(Catalogue& catalogue) const {
    return loadCatalogue({files_.path(), {}, {}}, catalogue);
  }
  // The one file of a cache folder that holds only the cache of a fresh
  // load; an empty path when there is not exactly one.
  fs::path freshCacheFile() const {
    fs::remove_all(cache_.path());
    fs::create_directories(cache_.path());
    Catalogue written;
    load(written);
    const std::vector<fs::path> files = cacheFiles(cache_.path());
    EXPECT_EQ(files.size(), 1u);
    return files.size() == 1 ? files.front() : fs::path();
  }

  TemporaryFolder files_;
  TemporaryFolder cache_;
};

TEST_F(CatalogueCache, ASecondLoadGivesWhatTheParseGave) {
  Catalogue parsed;
  const CatalogueMessages parseMessages = parse(parsed);
  ASSERT_EQ(parseMessages.size(), 1u) << "the unknown product series";
  Catalogue first;
  expectSameMessages(load(first), parseMessages);
  ASSERT_EQ(cacheFiles(cache_.path()).size(), 1u);
  Catalogue second;
  expectSameMessages(load(second), parseMessages);
  expectSameCatalogue(second, parsed);
  EXPECT_EQ(second.tools.count(), 5);
}

TEST_F(CatalogueCache, ALoadUsesTheCacheOfItsOwnFilesOnly) {
  // A cache stored under the key of these files is what a load gives: here
  // a catalogue that no parse of them would give.
  Catalogue marker;
  marker.tools.records.push_back(ToolRecord::makeTemplate());
  marker.tools.records.back().edp_number = "FROM-THE-CACHE";
  const auto key = catalogueCacheKey({digestOf(files_.read("VelkFeedSpeed.csv")),
                                      digestOf(files_.read("VelkTools.csv")),
                                      digestOf(files_.read("CustomTools.csv"))});
  ASSERT_TRUE(key.has_value());
  writeCatalogueCache(cache_.path(), *key, marker, {});
  Catalogue loaded;
  EXPECT_TRUE(load(loaded).empty());
  EXPECT_EQ(loaded.tools.at(1).edp_number, "FROM-THE-CACHE");

  // One byte changed in any file, and the files are parsed again.
  for (const char* name : {"VelkFeedSpeed.csv", "VelkTools.csv", "CustomTools.csv"}) {
    const std::string original = files_.read(name);
    files_.write(name, original + "\n");
    Catalogue changed;
    load(changed);
    Catalogue parsed;
    parse(parsed);
    expectSameCatalogue(changed, parsed);
    files_.write(name, original);
  }
  // The custom file taken away (with the scrambled copy kept beside it) is a
  // change too.
  fs::remove(files_.path() / "CustomTools.csv");
  fs::remove(files_.path() / "CustomTools.dat");
  Catalogue withoutCustom;
  load(withoutCustom);
  EXPECT_EQ(withoutCustom.tools.count(), 4);
}

TEST_F(CatalogueCache, AnUnchangedFileIsKnownByItsRememberedDigestWithoutReadingIt) {
  // The threadmill file as it is now remembered, as if it had been left alone
  // long enough, with the digest of another text whose parse the cache holds:
  // a load takes that parse, so it never read the file.
  const std::string otherTools = threadmillLine({{9, "FROM-THE-CACHE"}}) + "\n";
  Catalogue marker;
  marker.tools.records.push_back(ToolRecord::makeTemplate());
  marker.tools.records.back().edp_number = "FROM-THE-CACHE";
  const auto key =
      catalogueCacheKey({digestOf(files_.read("VelkFeedSpeed.csv")), digestOf(otherTools),
                         digestOf(files_.read("CustomTools.csv"))});
  ASSERT_TRUE(key.has_value());
  writeCatalogueCache(cache_.path(), *key, marker, {});
  const fs::path tools = files_.path() / "VelkTools.csv";
  {
    FileDigestMemo memo(cache_.path());
    FileState state = *fileStateOf(tools);
    state.looked_at_ns += 2 * FileDigestMemo::kSettledNs;
    memo.remember(state, false, digestOf(otherTools));
    memo.save();
  }
  Catalogue loaded;
  load(loaded);
  EXPECT_EQ(loaded.tools.at(1).edp_number, "FROM-THE-CACHE");

  // The same bytes written as a new file are read again.
  const std::string original = files_.read("VelkTools.csv");
  TemporaryFolder elsewhere;
  elsewhere.write("VelkTools.csv", original);
  fs::rename(elsewhere.path() / "VelkTools.csv", tools);
  Catalogue reloaded;
  load(reloaded);
  Catalogue parsed;
  parse(parsed);
  expectSameCatalogue(reloaded, parsed);
}

TEST_F(CatalogueCache, ADamagedCacheFileIsPassedOver) {
  Catalogue parsed;
  const CatalogueMessages parseMessages = parse(parsed);
  const std::vector<std::pair<const char*, std::function<std::string(std::string)>>> damages{
      {"empty", [](const std::string&) { return std::string(); }},
      {"cut short", [](std::string bytes) { return bytes.substr(0, bytes.size() / 2); }},
      {"header only", [](std::string bytes) { return bytes.substr(0, 32); }},
      {"a byte of the payload changed",
       [](std::string bytes) {
         bytes[bytes.size() - 40] ^= 0x20;
         return bytes;
       }},
      {"another layout", [](std::string bytes) { return "VHCATC00" + bytes.substr(8); }},
      {"bytes added", [](std::string bytes) { return bytes + "trailing"; }},
  };
  for (const auto& [what, damage] : damages) {
    const fs::path file = freshCacheFile();
    ASSERT_FALSE(file.empty());
    const std::string bytes = bytesOf(file);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << damage(bytes);
    Catalogue loaded;
    expectSameMessages(load(loaded), parseMessages);
    expectSameCatalogue(loaded, parsed);
    EXPECT_EQ(loaded.tools.count(), 5) << what;
  }
}

TEST_F(CatalogueCache, ValuesNoWriterWritesArePassedOverUnderAMatchingChecksum) {
  Catalogue parsed;
  const CatalogueMessages parseMessages = parse(parsed);
  // The file: 8 bytes of layout tag, the key, the payload's size and hash,
  // then the payload: the record count, then the records, the template
  // first. Its texts are empty (8 bytes of length each), and its eighteenth
  // field says whether it is metric, which it is: a 2 there must not read as
  // "no".
  constexpr std::size_t kPayload = 32;
  constexpr std::size_t kFirstIsMetric = kPayload + 8 + 16 * 8 + 1;
  const std::vector<std::pair<const char*, std::function<void(std::string&)>>> damages{
      {"a flag that is neither 0 nor 1", [](std::string& bytes) { bytes[kFirstIsMetric] = 2; }},
      {"the payload cut short", [](std::string& bytes) { bytes.pop_back(); }},
      {"a byte added", [](std::string& bytes) { bytes.push_back('\0'); }},
      {"more records than stored",
       [](std::string& bytes) { bytes[kPayload] = static_cast<char>(bytes[kPayload] + 1); }},
  };
  for (const auto& [what, damage] : damages) {
    SCOPED_TRACE(what);
    const fs::path file = freshCacheFile();
    ASSERT_FALSE(file.empty());
    std::string bytes = bytesOf(file);
    damage(bytes);
    const std::string_view payload = std::string_view(bytes).substr(kPayload);
    const std::uint64_t size = payload.size();
    const std::uint64_t hash = contentHash(payload);
    bytes.replace(16, 8, reinterpret_cast<const char*>(&size), 8);
    bytes.replace(24, 8, reinterpret_cast<const char*>(&hash), 8);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    Catalogue loaded;
    expectSameMessages(load(loaded), parseMessages);
    expectSameCatalogue(loaded, parsed);
  }
}

TEST_F(CatalogueCache, ACacheThatCannotBeWrittenLeavesTheLoadAsItWas) {
  // The cache's place taken by a file: nothing can be created below it.
  const fs::path blocked = cache_.path() / "blocked";
  std::ofstream(blocked) << "not a folder";
  Catalogue parsed;
  const CatalogueMessages parseMessages = parse(parsed);
  Catalogue loaded;
  expectSameMessages(loadCatalogue({files_.path(), {}, blocked / "cache"}, loaded), parseMessages);
  expectSameCatalogue(loaded, parsed);
}

TEST_F(CatalogueCache, KeepsOnlyTheNewestFewFiles) {
  Catalogue catalogue;
  for (std::uint64_t key = 1; key <= 7; ++key) {
    writeCatalogueCache(cache_.path(), key, catalogue, {});
    // File times are the order: each write plainly newer than the one
    // before, all in the past.
    const auto written =
        cache_.path() / ("catalogue-" + std::string(15, '0') + std::to_string(key) + ".cache");
    fs::last_write_time(written,
                        fs::file_time_type::clock::now() - std::chrono::seconds(100 - key));
  }
  const std::vector<fs::path> files = cacheFiles(cache_.path());
  EXPECT_EQ(files.size(), 4u);
  Catalogue read;
  CatalogueMessages messages;
  EXPECT_TRUE(readCatalogueCache(cache_.path(), 7, read, messages));
  EXPECT_FALSE(readCatalogueCache(cache_.path(), 1, read, messages));
}

TEST(CatalogueCacheFolder, FollowsXdgCacheHomeElseHome) {
  const auto restore = [](const char* name, const char* value) {
    value != nullptr ? ::setenv(name, value, 1) : ::unsetenv(name);
  };
  const std::string oldXdg = std::getenv("XDG_CACHE_HOME") ? std::getenv("XDG_CACHE_HOME") : "";
  const bool hadXdg = std::getenv("XDG_CACHE_HOME") != nullptr;
  const std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  const bool hadHome = std::getenv("HOME") != nullptr;

  ::setenv("XDG_CACHE_HOME", "/x/cache", 1);
  ::setenv("HOME", "/h", 1);
  EXPECT_EQ(catalogueCacheFolder(), fs::path("/x/cache/Norvane/Velk Helicor"));
  ::setenv("XDG_CACHE_HOME", "relative", 1);
  EXPECT_EQ(catalogueCacheFolder(), fs::path("/h/.cache/Norvane/Velk Helicor"));
  ::unsetenv("XDG_CACHE_HOME");
  ::unsetenv("HOME");
  EXPECT_TRUE(catalogueCacheFolder().empty());

  restore("XDG_CACHE_HOME", hadXdg ? oldXdg.c_str() : nullptr);
  restore("HOME", hadHome ? oldHome.c_str() : nullptr);
}

}  // namespace
