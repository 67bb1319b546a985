/*
 * Loads whole catalogue folders from disk and checks the tables, the messages and the files left
 * behind. Each test writes files into a temporary folder, calls load, and inspects the catalogue
 * it filled. A plain .csv is preferred and its scrambled .dat copy rewritten from it; without the
 * .csv the .dat is read. The feed and speed table comes first, then the tool maker's threadmills,
 * then the custom ones, and a failure keeps what was loaded before it. Index 0 of the tool table
 * is a template record, so every expected count is one more than the threadmills read.
 */
#include "catalogue/load_catalogues.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/language.h"
#include "app/language_table.h"
#include "catalogue/catalogue_files.h"
#include "catalogue/scramble_bytes.h"
#include "catalogue_builder.h"

namespace {

// Takes its argument by value because ScrambleBytes works in place; the caller's bytes stay plain.
std::string scrambled(std::string bytes) {
  ScrambleBytes(bytes.data(), bytes.size());
  return bytes;
}

class CatalogueFolder : public ::testing::Test {
 protected:
  // Two threadmills from the maker and one custom. The pairs replace single columns of a default
  // line: 4 is the size, 1 the pitch and 9 the EDP number. The default line is written before the
  // smaller E80, so file order and sorted order differ.
  void writeStandardFiles() {
    folder_.write("VelkFeedSpeed.csv", feedSpeedFile({"SP", "MR"}, {"Brass", "Copper"}));
    folder_.write("VelkTools.csv", threadmillHeader() + "\n" + threadmillLine() + "\n" +
                                       threadmillLine({{4, "8"}, {1, "1.25"}, {9, "E80"}}) + "\n");
    folder_.write("CustomTools.csv", threadmillLine({{4, "12"}, {1, "1.75"}, {9, "C12"}}) + "\n");
  }

  // Fills the same catalogue_ on each call, so a test that loads twice must copy the first result
  // if it needs it later.
  CatalogueMessages load() { return loadCatalogueFolder(folder_.path(), catalogue_); }

  TemporaryFolder folder_;
  Catalogue catalogue_;
};

TEST_F(CatalogueFolder, LoadsAllThreeFilesAndSortsTheThreadmills) {
  writeStandardFiles();
  EXPECT_TRUE(load().empty());
  EXPECT_EQ(catalogue_.feed_speed.rowCount(), 2);
  // The template, two threadmills from the maker and one custom.
  ASSERT_EQ(catalogue_.tools.count(), 4);
  // E80 moves ahead of E100 although it comes second in its file, and the custom C12 is sorted
  // into the same table.
  EXPECT_EQ(catalogue_.tools.at(1).edp_number, "E80");
  EXPECT_EQ(catalogue_.tools.at(2).edp_number, "E100");
  EXPECT_EQ(catalogue_.tools.at(3).edp_number, "C12");
  // The pitches come from both tool files, in rising order.
  EXPECT_EQ(catalogue_.custom_pitches.pitches_mm, (std::vector<double>{1.25, 1.5, 1.75}));
}

TEST_F(CatalogueFolder, RewritesTheScrambledCopiesFromThePlainFiles) {
  writeStandardFiles();
  // An outdated copy is put in place first, to show that it is overwritten and not read or kept.
  folder_.write("VelkTools.dat", "stale");
  load();
  for (const char* name : {"VelkFeedSpeed", "VelkTools", "CustomTools"}) {
    const std::string base(name);
    EXPECT_EQ(folder_.read(base + ".dat"), scrambled(folder_.read(base + ".csv"))) << name;
  }
  // A copy, because the second load writes over catalogue_.
  const Catalogue fromCsv = catalogue_;
  for (const char* name : {"VelkFeedSpeed.csv", "VelkTools.csv", "CustomTools.csv"}) {
    // With the plain files gone, the next load has only the scrambled copies just written, which
    // must give the same table.
    std::filesystem::remove(folder_.path() / name);
  }
  EXPECT_TRUE(load().empty());
  ASSERT_EQ(catalogue_.tools.count(), fromCsv.tools.count());
  for (int i = 0; i < fromCsv.tools.count(); ++i) {
    EXPECT_EQ(catalogue_.tools.at(i).edp_number, fromCsv.tools.at(i).edp_number);
    EXPECT_EQ(catalogue_.tools.at(i).size_label, fromCsv.tools.at(i).size_label);
  }
  EXPECT_EQ(catalogue_.feed_speed.record(1, 1).material_name, "Copper");
}

TEST_F(CatalogueFolder, WritesNothingWhenOnlyScrambledFilesExist) {
  folder_.write("VelkFeedSpeed.dat", scrambled(feedSpeedFile({"SP", "MR"}, {"Brass"})));
  // No custom file is written here, and its absence brings no message.
  folder_.write("VelkTools.dat", scrambled(threadmillLine()));
  const auto before = std::filesystem::last_write_time(folder_.path() / "VelkTools.dat");
  EXPECT_TRUE(load().empty());
  EXPECT_EQ(catalogue_.tools.count(), 2);
  // Still the two files written above: no .csv is made from a .dat, and no custom file appears.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.path()),
                          std::filesystem::directory_iterator{}),
            2);
  // Writing the same bytes again would leave the content alike, so only the time can show that the
  // file was not touched.
  EXPECT_EQ(std::filesystem::last_write_time(folder_.path() / "VelkTools.dat"), before);
}

struct FailureCase {
  const char* missing;    // file removed after writing the standard files
  const char* directory;  // a folder put in place of this file, which opens but does not read
  const char* message;
  // 1 means only the template is left; 3 is the template and the maker's two threadmills, without
  // the custom one.
  int threadmills;  // count of the tool table, template included
};

void PrintTo(const FailureCase& c, std::ostream* out) {
  *out << c.missing << " missing";
  if (*c.directory != 0) {
    *out << ", " << c.directory << " a folder";
  }
}

// CatalogueFolder already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class LoadFailure : public CatalogueFolder, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(LoadFailure, ReportsAndKeepsWhatWasLoaded) {
  const FailureCase& c = GetParam();
  writeStandardFiles();
  // Removing a file that is not there is no error, so the cases that name the same file twice, or
  // a .dat not yet written, can go through the same steps.
  std::filesystem::remove(folder_.path() / c.missing);
  if (*c.directory != '\0') {
    std::filesystem::remove(folder_.path() / c.directory);
    std::filesystem::create_directory(folder_.path() / c.directory);
  }
  const CatalogueMessages messages = load();
  if (*c.message == '\0') {
    EXPECT_TRUE(messages.empty());
  } else {
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text(), c.message);
    // Shown in each language, with the file named as it is spelt on disk.
    for (int language = 1; language < static_cast<int>(kLanguageCount); ++language) {
      // The language is set for the whole program, so it is put back to 0 after the loop;
      // otherwise later tests would run in the last one.
      setCurrentLanguage(language);
      const std::string shown = messages[0].translated();
      EXPECT_NE(shown, c.message) << "language " << language;
      // The first value of the message is the file name, which must come through translation
      // unchanged.
      EXPECT_NE(shown.find(messages[0].values.at(0)), std::string::npos) << shown;
    }
    setCurrentLanguage(0);
  }
  EXPECT_EQ(catalogue_.tools.count(), c.threadmills);
  EXPECT_DOUBLE_EQ(catalogue_.tools.at(0).metric_size_mm, 10) << "the template record stays";
}

INSTANTIATE_TEST_SUITE_P(
    Files, LoadFailure,
    ::testing::Values(
        FailureCase{"VelkFeedSpeed.csv", "", "VelkFeedSpeed.dat file not found!", 1},
        FailureCase{"VelkTools.csv", "", "VelkTools.dat file not found!", 1},
        FailureCase{"CustomTools.csv", "", "", 3},
        FailureCase{"VelkFeedSpeed.csv", "VelkFeedSpeed.csv", "Error reading VelkFeedSpeed.dat!",
                    1},
        FailureCase{"VelkTools.csv", "VelkTools.dat", "Error reading VelkTools.dat!", 1},
        // The tool maker's threadmills are kept when only the custom file fails.
        FailureCase{"CustomTools.csv", "CustomTools.csv", "Error reading CustomTools.dat!", 3}));

TEST_F(CatalogueFolder, MalformedFilesLoadWhatTheyCan) {
  std::string garbage;
  // Steps through all byte values over and over, line feeds, separators and zero bytes among them.
  for (int i = 0; i < 20000; ++i) {
    garbage += static_cast<char>((i * 131 + 7) % 256);
  }
  const std::string tools = threadmillLine();
  folder_.write("VelkFeedSpeed.csv", garbage);
  // A file cut off in the middle of its second line.
  folder_.write("VelkTools.csv", tools + "\n" + tools.substr(0, tools.size() / 3));
  // Written as a .dat, so it is unscrambled before parsing and reaches the parser as different
  // garbage.
  folder_.write("CustomTools.dat", garbage);
  const CatalogueMessages messages = load();
  EXPECT_EQ(catalogue_.feed_speed.rowCount(), 0);
  EXPECT_EQ(catalogue_.tools.count(), 2) << "the whole line is read, the cut one is too short";
  // Messages may or may not come. Without feed and speed rows a threadmill's product cannot be
  // found, and that is the only complaint accepted. rfind with position 0 tests for the beginning
  // of the text.
  for (const CatalogueMessage& message : messages) {
    EXPECT_EQ(message.text().rfind("Tool product name not found: ", 0), 0u) << message.text();
  }
}

TEST_F(CatalogueFolder, OverlongFieldsAreCutWithoutLosingTheLine) {
  folder_.write("VelkFeedSpeed.csv",
                feedSpeedFile({"SP", std::string(300, 'Q')}, {std::string(300, 'B')}));
  folder_.write("VelkTools.csv",
                threadmillLine({{9, std::string(300, 'E')}, {4, std::string(300, '9')}}));
  load();
  ASSERT_EQ(catalogue_.feed_speed.rowCount(), 1);
  // Names are cut a second time when stored, to 63 bytes for materials and 31 for products and EDP
  // numbers, and the columns behind an overlong one keep their places.
  EXPECT_EQ(catalogue_.feed_speed.record(0, 0).material_name, std::string(63, 'B'));
  EXPECT_EQ(catalogue_.feed_speed.record(0, 1).product_name, std::string(31, 'Q'));
  ASSERT_EQ(catalogue_.tools.count(), 2);
  EXPECT_EQ(catalogue_.tools.at(1).edp_number, std::string(31, 'E'));
}

TEST_F(CatalogueFolder, PipeThreadmillsShareTheFinishDiameterOfTheirGauge) {
  folder_.write("VelkFeedSpeed.csv", feedSpeedFile({"SP", "MR"}, {"Brass"}));
  // Empties the columns that hold pitch and metric size in the other tests and fills those for a
  // pipe thread: 3 for the type, 36 for the gauge diameter, 41 for the finish diameter.
  auto pipe = [](const char* type, const char* gauge, const char* finish, const char* edp) {
    return threadmillLine({{1, ""},
                           {2, "19"},
                           {3, type},
                           {4, ""},
                           {6, "1/4"},
                           {36, gauge},
                           {41, finish},
                           {9, edp}}) +
           "\n";
  };
  // A and C bring their own finish diameter. B has none and takes 11.4 from A, which shares its
  // type and gauge. D shares only the gauge, and E has a gauge no other line uses, so it stays at
  // 0.
  folder_.write("VelkTools.csv", pipe("Rc", "13.157", "11.4", "A") + pipe("Rc", "13.157", "", "B") +
                                     pipe("G", "13.157", "11.445", "C") +
                                     pipe("PT", "13.157", "", "D") + pipe("R", "16.662", "", "E"));
  load();
  // Keyed by EDP number because loading sorts the table, so positions do not follow the order of
  // the file.
  std::map<std::string, double> finish;
  for (const ToolRecord& r : catalogue_.tools.records) {
    finish[r.edp_number] = r.gauge_finish_diameter;
  }
  EXPECT_DOUBLE_EQ(finish["A"], 11.4);
  EXPECT_DOUBLE_EQ(finish["B"], 11.4) << "first of the same type";
  EXPECT_DOUBLE_EQ(finish["C"], 11.445);
  // No PT threadmill has one: the last of any type in table order, where Rc
  // sorts after G.
  EXPECT_DOUBLE_EQ(finish["D"], 11.4);
  EXPECT_DOUBLE_EQ(finish["E"], 0);
}

}  // namespace
