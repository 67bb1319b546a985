// The user's catalogue folder beside the shipped one: which file wins, that
// the user's folder is only read, and that the shipped scrambled copies are
// rewritten only when they differ.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/settings_store.h"
#include "catalogue/load_catalogues.h"
#include "catalogue/scramble_bytes.h"
#include "catalogue/user_catalogue_folder.h"
#include "catalogue_builder.h"

namespace fs = std::filesystem;

namespace {

std::string scrambled(std::string bytes) {
  ScrambleBytes(bytes.data(), bytes.size());
  return bytes;
}

std::string toolLine(const char* edp, const char* diameter) {
  return threadmillLine({{9, edp}, {4, diameter}}) + "\n";
}

std::set<std::string> entriesOf(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

std::set<std::string> edpNumbers(const Catalogue& catalogue) {
  std::set<std::string> numbers;
  for (int i = 1; i < catalogue.tools.count(); ++i) {
    numbers.insert(catalogue.tools.at(i).edp_number);
  }
  return numbers;
}

class TwoFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    shipped_.write("VelkFeedSpeed.csv", feedSpeedFile({"SP", "MR"}, {"Brass"}));
    shipped_.write("VelkTools.csv", threadmillHeader() + "\n" + toolLine("SHIP-T", "10"));
    shipped_.write("CustomTools.csv", toolLine("SHIP-C", "12"));
  }

  CatalogueMessages load() { return loadCatalogue({shipped_.path(), user_.path()}, catalogue_); }

  TemporaryFolder shipped_;
  TemporaryFolder user_;
  Catalogue catalogue_;
};

struct OverlayCase {
  const char* name;
  std::vector<std::pair<const char*, std::string>> userFiles;
  std::set<std::string> threadmills;  // EDP numbers loaded
  std::vector<std::string> materials;
};

class UserFilesWin : public TwoFolders, public ::testing::WithParamInterface<OverlayCase> {};

TEST_P(UserFilesWin, EachFileOfTheUserReplacesTheShippedOneWhole) {
  const OverlayCase& c = GetParam();
  for (const auto& [name, content] : c.userFiles) {
    user_.write(name, content);
  }
  EXPECT_TRUE(load().empty());
  EXPECT_EQ(edpNumbers(catalogue_), c.threadmills);
  std::vector<std::string> materials;
  for (int row = 0; row < catalogue_.feed_speed.rowCount(); ++row) {
    materials.push_back(catalogue_.feed_speed.record(row, 0).material_name);
  }
  EXPECT_EQ(materials, c.materials);
}

void PrintTo(const OverlayCase& c, std::ostream* out) {
  *out << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Overlay, UserFilesWin,
    ::testing::Values(
        OverlayCase{"empty user folder", {}, {"SHIP-T", "SHIP-C"}, {"Brass"}},
        OverlayCase{"own custom threadmills",
                    {{"CustomTools.csv", toolLine("MINE-1", "8") + toolLine("MINE-2", "16")}},
                    {"SHIP-T", "MINE-1", "MINE-2"},
                    {"Brass"}},
        OverlayCase{"scrambled tool maker file",
                    {{"VelkTools.dat", scrambled(toolLine("VENDOR", "10"))}},
                    {"VENDOR", "SHIP-C"},
                    {"Brass"}},
        OverlayCase{"plain form before the scrambled one",
                    {{"VelkTools.csv", toolLine("PLAIN", "10")},
                     {"VelkTools.dat", scrambled(toolLine("SCRAMBLED", "10"))}},
                    {"PLAIN", "SHIP-C"},
                    {"Brass"}},
        OverlayCase{"whole catalogue",
                    {{"VelkFeedSpeed.csv", feedSpeedFile({"SP", "MR"}, {"Steel", "Iron"})},
                     {"VelkTools.csv", toolLine("OWN-T", "10")},
                     {"CustomTools.csv", toolLine("OWN-C", "20")}},
                    {"OWN-T", "OWN-C"},
                    {"Steel", "Iron"}}));

TEST_F(TwoFolders, AnUnreadableUserFileIsReportedNotPassedOver) {
  fs::create_directory(user_.path() / "VelkTools.csv");
  const CatalogueMessages messages = load();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text(), "Error reading VelkTools.dat!");
  EXPECT_TRUE(edpNumbers(catalogue_).empty()) << "the shipped file does not stand in for it";
}

TEST_F(TwoFolders, TheUserFolderIsOnlyReadAndTheShippedCopiesAreKept) {
  user_.write("CustomTools.csv", toolLine("MINE", "8"));
  EXPECT_TRUE(load().empty());
  EXPECT_EQ(entriesOf(user_.path()), std::set<std::string>{"CustomTools.csv"});
  // The shipped folder's scrambled copies follow its plain files, the one
  // replaced by the user's file included: it is not read at all.
  EXPECT_EQ(shipped_.read("VelkTools.dat"), scrambled(shipped_.read("VelkTools.csv")));
  EXPECT_EQ(shipped_.read("VelkFeedSpeed.dat"), scrambled(shipped_.read("VelkFeedSpeed.csv")));
  EXPECT_FALSE(shipped_.has("CustomTools.dat"));
}

TEST_F(TwoFolders, NoUserFolderMeansTheShippedCatalogue) {
  EXPECT_TRUE(loadCatalogue({shipped_.path(), {}}, catalogue_).empty());
  EXPECT_EQ(edpNumbers(catalogue_), (std::set<std::string>{"SHIP-T", "SHIP-C"}));
  user_.write("VelkTools.csv", toolLine("MINE", "8"));
  EXPECT_TRUE(loadCatalogue({shipped_.path(), user_.path() / "missing"}, catalogue_).empty());
  EXPECT_EQ(edpNumbers(catalogue_), (std::set<std::string>{"SHIP-T", "SHIP-C"}));
}

// Identity of a file on disk: a rewrite through a new file changes it.
std::optional<ino_t> inodeOf(const fs::path& file) {
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0) {
    return std::nullopt;
  }
  return status.st_ino;
}

TEST_F(TwoFolders, ACurrentScrambledCopyIsNotRewritten) {
  loadCatalogueFolder(shipped_.path(), catalogue_);
  const auto first = inodeOf(shipped_.path() / "VelkTools.dat");
  ASSERT_TRUE(first);
  loadCatalogueFolder(shipped_.path(), catalogue_);
  EXPECT_EQ(inodeOf(shipped_.path() / "VelkTools.dat"), first);

  shipped_.write("VelkTools.csv", threadmillHeader() + "\n" + toolLine("CHANGED", "10"));
  loadCatalogueFolder(shipped_.path(), catalogue_);
  EXPECT_EQ(shipped_.read("VelkTools.dat"), scrambled(shipped_.read("VelkTools.csv")));
}

TEST_F(TwoFolders, AShippedFolderTheUserCannotWriteLoadsWithoutAMessage) {
  if (::geteuid() == 0) {
    GTEST_SKIP() << "the superuser writes into any folder";
  }
  fs::permissions(shipped_.path(), fs::perms::owner_write, fs::perm_options::remove);
  const CatalogueMessages messages = load();
  fs::permissions(shipped_.path(), fs::perms::owner_write, fs::perm_options::add);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(edpNumbers(catalogue_), (std::set<std::string>{"SHIP-T", "SHIP-C"}));
  EXPECT_EQ(entriesOf(shipped_.path()),
            (std::set<std::string>{"VelkFeedSpeed.csv", "VelkTools.csv", "CustomTools.csv"}));
}

// Sets an environment variable while it lives.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) {
      saved_ = old;
    }
    if (value != nullptr) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnvironment() {
    if (saved_) {
      ::setenv(name_, saved_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  const char* name_;
  std::optional<std::string> saved_;
};

TEST(UserCatalogueFolder, TheSettingWinsOverTheConfigFolder) {
  const ScopedEnvironment config("XDG_CONFIG_HOME", "/home/someone/conf");
  MemorySettingsStore store;
  EXPECT_EQ(userCatalogueFolder(store),
            fs::path("/home/someone/conf/Norvane/Velk Helicor Catalogue"));
  store.setText("catalogue_folder", "/srv/shop/threadmills");
  EXPECT_EQ(userCatalogueFolder(store), fs::path("/srv/shop/threadmills"));
}

TEST(UserCatalogueFolder, NoneWithoutAConfigFolder) {
  const ScopedEnvironment config("XDG_CONFIG_HOME", nullptr);
  const ScopedEnvironment home("HOME", nullptr);
  EXPECT_TRUE(userCatalogueFolder(MemorySettingsStore{}).empty());
}

}  // namespace
