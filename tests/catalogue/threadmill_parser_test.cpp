/*
 * Checks how semicolon-separated catalogue lines become ToolRecords. Tests of single columns build
 * a line with threadmillLine, replacing chosen columns by number, and pass it through parse to
 * parseThreadmillLine. Tests of whole files go through the ThreadmillFile fixture or call
 * appendThreadmills themselves, which brings in header skipping, the lookup of product series in a
 * feed and speed table, the capacity limit and the messages. The table starts with a template
 * record at index 0, so threadmills are counted from index 1.
 */
#include "catalogue/threadmill_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/feed_speed_parser.h"
#include "catalogue_builder.h"

namespace {

// The map is keyed by column number counted from 1: in "1.5;;M;10" the pitch is column 1 and the
// thread type column 3. Columns not named keep the builder's defaults. The check is an EXPECT
// because an ASSERT cannot be used in a function that returns a value.
ToolRecord parse(const std::map<int, std::string>& replaced) {
  const std::string line = threadmillLine(replaced);
  ToolRecord record;
  EXPECT_TRUE(parseThreadmillLine(CatalogueFields(line, ';', 64), record));
  return record;
}

// Each test gets a new fixture, and with it an empty table, load state and message list. Repeated
// calls of load within one test would share them.
class ThreadmillFile : public ::testing::Test {
 protected:
  // Loads the lines as one file; gives the records after the template.
  std::vector<ToolRecord> load(const std::vector<std::string>& lines) {
    std::string content;
    for (const std::string& line : lines) {
      content += line + "\r\n";
    }
    appendThreadmills(content, feedSpeed_, table_, state_, messages_);
    // Skips the template, so index 0 of the result is the first threadmill read.
    return {table_.records.begin() + 1, table_.records.end()};
  }

  // Has to be declared before feedSpeed_, whose initializer passes it on; members are initialized
  // in order of declaration.
  CatalogueMessages noMessages_;
  // Only the series "SP" and "MR" are known here; any other name in column 8 leads to a message.
  FeedSpeedTable feedSpeed_ =
      parseFeedSpeedTable(feedSpeedFile({"SP", "MR"}, {"Brass"}), noMessages_);
  ToolTable table_;
  ThreadmillLoadState state_;
  CatalogueMessages messages_;
};

TEST_F(ThreadmillFile, FirstThreadmillWithFinePitchIsNotTakenForAHeader) {
  // The line after the header starts with a number below 1 and has an empty second column, yet it
  // must count as a threadmill.
  const std::vector<ToolRecord> records =
      load({threadmillHeader(), threadmillLine({{1, "0.8"}, {2, ""}, {4, "5"}})});
  ASSERT_EQ(records.size(), 1u);
  EXPECT_DOUBLE_EQ(records[0].pitch_mm, 0.8);
}

TEST_F(ThreadmillFile, HeaderLinesAreSkippedOnlyBeforeTheFirstThreadmill) {
  const std::vector<ToolRecord> records =
      load({threadmillHeader(), threadmillLine(), threadmillHeader()});
  // The second header names its body "Body", which is not empty: it is read.
  ASSERT_EQ(records.size(), 2u);
  // The heading text in the pitch columns is not a number and reads as 0.
  EXPECT_DOUBLE_EQ(records[1].pitch_value, 0);
}

TEST_F(ThreadmillFile, NeedsEighteenSeparatorsAndABodyType) {
  // Six separators here plus the eleven added below make seventeen; one more gives the shortest
  // line that is accepted.
  std::string seventeen = "1.5;;M;10;;;Solid";
  std::string eighteen = seventeen;
  for (int i = 0; i < 11; ++i) {
    seventeen += ";";
  }
  eighteen = seventeen + ";";
  const std::vector<ToolRecord> records =
      load({seventeen, eighteen, threadmillLine({{7, ""}}), threadmillLine({{7, "  "}})});
  // Only the line with eighteen separators survives. The last two have enough columns, but an
  // empty body type and one of blanks both rule a line out.
  ASSERT_EQ(records.size(), 1u);
  EXPECT_DOUBLE_EQ(records[0].metric_size_mm, 10);
  EXPECT_DOUBLE_EQ(records[0].dc, 0) << "missing columns read as empty";
}

TEST_F(ThreadmillFile, ReportsAMissingProductSeriesOncePerRunOfEqualNames) {
  load({threadmillLine({{8, "ABC"}}), threadmillLine({{8, "ABC"}}), threadmillLine({{8, "SP"}}),
        threadmillLine({{8, "DEF"}}), threadmillLine({{8, "mr"}}), threadmillLine({{8, "ABC"}})});
  // The second "ABC" directly follows the first and stays silent, while the last one is reported
  // again because "DEF" was reported in between. "mr" gives no message, so the series is found
  // regardless of case.
  ASSERT_EQ(messages_.size(), 3u);
  EXPECT_EQ(messages_[0].text(), "Tool product name not found: ABC");
  EXPECT_EQ(messages_[0].values, std::vector<std::string>{"ABC"}) << "shown as written";
  EXPECT_EQ(messages_[1].text(), "Tool product name not found: DEF");
  EXPECT_EQ(messages_[2].text(), "Tool product name not found: ABC");
  // Six threadmills and the template.
  EXPECT_EQ(table_.count(), 7) << "threadmills of unknown series are kept";
}

TEST(ThreadmillFileCapacity, DropsThreadmillsBeyondTheTableWithOneMessage) {
  // A large file is read in two halves: the overflow may begin in the second
  // half (5000 lines) or the first half may fill the table alone (9000).
  for (const int lineCount : {5000, 9000}) {
    std::string content;
    for (int i = 0; i < lineCount; ++i) {
      content += threadmillLine({{9, "E" + std::to_string(i)}}) + "\n";
    }
    CatalogueMessages feedSpeedMessages;
    const FeedSpeedTable feedSpeed =
        parseFeedSpeedTable(feedSpeedFile({"SP", "MR"}, {"Brass"}), feedSpeedMessages);
    CatalogueMessages messages;
    ToolTable table;
    ThreadmillLoadState state;
    appendThreadmills(content, feedSpeed, table, state, messages);
    EXPECT_EQ(table.count(), ToolTable::kCapacity) << lineCount;
    // The template takes index 0 and E0 index 1, so E4094 sits at index 4095 and fills the last
    // place. That leaves room for 4095 threadmills, the number the message has to name.
    EXPECT_EQ(table.records.back().edp_number, "E4094") << lineCount;
    ASSERT_EQ(messages.size(), 1u) << lineCount;
    EXPECT_NE(messages[0].text().find("4095"), std::string::npos);
  }
}

TEST_F(ThreadmillFile, ALargeFileKeepsItsOrderAndMessagesAcrossItsHalves) {
  // Large enough to be read in two halves at once.
  constexpr int kLines = 3000;
  std::vector<std::string> lines{threadmillHeader()};
  for (int i = 0; i < kLines; ++i) {
    // The unknown series lie near the beginning and the end of the file, so that their messages
    // come from different halves.
    const std::string series = i == 10 ? "ABC" : (i == 2900 ? "DEF" : "SP");
    lines.push_back(threadmillLine({{8, series}, {9, "E" + std::to_string(i)}}));
    if (i == 2500) {
      lines.push_back("too;few;separators");
      lines.push_back(threadmillHeader());  // read as a threadmill after the first
    }
  }
  const std::vector<ToolRecord> records = load(lines);
  // The short line is dropped and the late header is kept, which makes one record more than the
  // numbered threadmills.
  ASSERT_EQ(records.size(), static_cast<std::size_t>(kLines + 1));
  for (int i = 0, record = 0; i < kLines; ++i, ++record) {
    // The late header follows E2500 and takes index 2501. From E2501 on each threadmill is
    // therefore one place further: E2501 is at index 2502.
    record += i == 2501 ? 1 : 0;
    ASSERT_EQ(records[static_cast<std::size_t>(record)].edp_number, "E" + std::to_string(i));
  }
  EXPECT_EQ(records[2501].edp_number, "EDP");
  // The messages must come in file order even though the halves are read at once. "Product" is the
  // heading of the series column in the late header.
  ASSERT_EQ(messages_.size(), 3u);
  EXPECT_EQ(messages_[0].text(), "Tool product name not found: ABC");
  EXPECT_EQ(messages_[1].text(), "Tool product name not found: Product");
  EXPECT_EQ(messages_[2].text(), "Tool product name not found: DEF");
}

TEST(ThreadmillLine, ReadsSizesPitchAndTexts) {
  // With column 1 empty, the 20 in column 2 is threads per inch, so the pitch is 25.4 / 20 = 1.27
  // mm. The size "1-1/4" becomes 1.25, and its label has a space in place of the hyphen.
  const ToolRecord r = parse({{1, ""},
                              {2, "20"},
                              {3, "U"},
                              {4, ""},
                              {5, "1-1/4"},
                              {7, "indexable"},
                              {8, " IX "},
                              {9, "E1"},
                              {11, "B16"},
                              {12, "I16"},
                              {21, "Inch"}});
  EXPECT_EQ(r.thread_type, 2);
  EXPECT_DOUBLE_EQ(r.inch_size, 1.25);
  // -1 means that the size is not a screw number; 0 could not say so, being a number size itself.
  EXPECT_EQ(r.numbered_size, -1);
  EXPECT_DOUBLE_EQ(r.pitch_value, 20);
  EXPECT_DOUBLE_EQ(r.pitchInMm(), 1.27);
  EXPECT_TRUE(r.body_indexable);
  EXPECT_EQ(r.product_name, "IX");
  EXPECT_EQ(r.edp_number, "E1");
  EXPECT_EQ(r.body_name, "B16");
  EXPECT_EQ(r.insert_name, "I16");
  EXPECT_FALSE(r.is_metric);
  EXPECT_EQ(r.size_label, "1 1/4");
}

struct LabelCase {
  const char* type;
  const char* metricSize;
  const char* inchSize;
  const char* inchSize2;
  const char* label;
  int numberedSize;
};

// Googletest finds this overload through the namespace of its argument, so it must stay beside the
// struct. Without it a failing case would be shown as raw bytes.
void PrintTo(const LabelCase& c, std::ostream* out) {
  *out << c.type << " '" << c.metricSize << c.inchSize << c.inchSize2 << "'";
}

class SizeLabel : public ::testing::TestWithParam<LabelCase> {};

TEST_P(SizeLabel, NamesTheSizeAsTheDiameterListShowsIt) {
  const LabelCase& c = GetParam();
  // All three size columns are replaced, empty ones included, so that no default size of the
  // builder can supply the label.
  const ToolRecord r = parse({{3, c.type}, {4, c.metricSize}, {5, c.inchSize}, {6, c.inchSize2}});
  EXPECT_EQ(r.size_label, c.label);
  EXPECT_EQ(r.numbered_size, c.numberedSize);
}

// The thread type decides which column names the size: 4 for metric, 5 for "U" and 6 for pipe
// threads. Only "No.10" sets a number size, and its label becomes "Std.10"; custom metric sizes go
// without the "M".
INSTANTIATE_TEST_SUITE_P(Types, SizeLabel,
                         ::testing::Values(LabelCase{"M", "10", "", "", "M10", -1},
                                           LabelCase{"M", "2.5", "", "", "M2.5", -1},
                                           LabelCase{"MCUSTOM", "12", "", "", "12", -1},
                                           LabelCase{"U", "", "No.10", "", "Std.10", 10},
                                           LabelCase{"U", "", "3/8", "", "3/8", -1},
                                           LabelCase{"NPT", "", "", "1 1/2", "1 1/2", -1},
                                           LabelCase{"G", "", "", "1/8", "1/8", -1},
                                           LabelCase{"X", "6", "", "", "M6",
                                                     -1},  // unknown texts are metric
                                           LabelCase{"Rp", "", "", "", "", -1}));

struct FlagCase {
  const char* unit;
  const char* hand;
  const char* side;
  // The expected flags, in the order in which the test compares them.
  bool metric, right, left, internal, external;
};

void PrintTo(const FlagCase& c, std::ostream* out) {
  *out << "unit '" << c.unit << "' hand '" << c.hand << "' side '" << c.side << "'";
}

class Flags : public ::testing::TestWithParam<FlagCase> {};

TEST_P(Flags, AreFoundAnywhereInTheirColumn) {
  const FlagCase& c = GetParam();
  const ToolRecord r = parse({{21, c.unit}, {22, c.hand}, {23, c.side}});
  EXPECT_EQ(r.is_metric, c.metric);
  EXPECT_EQ(r.right_ok, c.right);
  EXPECT_EQ(r.left_ok, c.left);
  EXPECT_EQ(r.internal_ok, c.internal);
  EXPECT_EQ(r.external_ok, c.external);
}

// The fourth case fixes the defaults for empty columns: inch, right-hand only and external only.
// "B" or "both" sets both flags of its column, and the lower-case "l" and "i" count like capitals.
INSTANTIATE_TEST_SUITE_P(
    Columns, Flags,
    ::testing::Values(FlagCase{"mm", "B", "B", true, true, true, true, true},
                      FlagCase{"Inch", "l", "i", false, false, true, true, false},
                      FlagCase{"Metric", "R", "E", true, true, false, false, true},
                      FlagCase{"", "", "", false, true, false, false, true},
                      FlagCase{"MM", "both", "Ext", true, true, true, false, true}));

struct DrillCase {
  const char* drill;
  const char* metricSize;
  const char* inchSize;
  const char* unit;
  // In the unit of the threadmill: inches when the unit column says "Inch", otherwise millimetres.
  double expected;
};

void PrintTo(const DrillCase& c, std::ostream* out) {
  *out << "drill " << ::testing::PrintToString(std::string(c.drill)) << " size " << c.metricSize
       << c.inchSize << " " << c.unit;
}

class Drill : public ::testing::TestWithParam<DrillCase> {};

TEST_P(Drill, IsKeptInTheThreadmillsUnit) {
  const DrillCase& c = GetParam();
  // Column 4 is emptied in the inch cases; a metric size left over from the builder could
  // otherwise decide the default drill.
  const ToolRecord r = parse({{24, c.drill}, {4, c.metricSize}, {5, c.inchSize}, {21, c.unit}});
  EXPECT_NEAR(r.drill_diameter, c.expected, 1e-12);
}

// The drill column is in millimetres even for inch threadmills, so 5.1 becomes 5.1 / 25.4. Without
// a drill the result is 0.9 times the thread size: 10 gives 9 and 1/2 gives 0.45. A drill of
// 0.00001 counts as none, so size 12 gives 10.8.
INSTANTIATE_TEST_SUITE_P(Defaults, Drill,
                         ::testing::Values(DrillCase{"8.5", "10", "", "mm", 8.5},
                                           DrillCase{"5.1", "", "1/4", "Inch", 5.1 / 25.4},
                                           DrillCase{"", "10", "", "mm", 9},
                                           DrillCase{"", "", "1/2", "Inch", 0.45},
                                           DrillCase{"0.00001", "12", "", "mm", 10.8}));

TEST(ThreadmillLine, ReadsRegionsAndPictures) {
  const ToolRecord r =
      parse({{28, "yes"}, {29, " N "}, {30, "1"}, {31, "Yess"}, {32, "3"}, {33, "10_2"}});
  // A region needs a whole word: "yes" and "1" switch it on, while "Yess" does not, although it
  // begins with "Yes".
  EXPECT_EQ(r.region_ok, (std::array<bool, 4>{true, false, true, false}));
  // Picture indexes count from 0 and the codes from 1, so code 3 is index 2.
  EXPECT_EQ(r.picture_1, 2);
  EXPECT_EQ(r.picture_2, 24);
}

struct PictureCase {
  const char* typePicture;
  const char* detailPicture;
  int picture1;
  int picture2;
};

void PrintTo(const PictureCase& c, std::ostream* out) {
  *out << ::testing::PrintToString(std::string(c.typePicture)) << " "
       << ::testing::PrintToString(std::string(c.detailPicture));
}

class Pictures : public ::testing::TestWithParam<PictureCase> {};

TEST_P(Pictures, OutOfRangeCodesGiveTheFirstPicture) {
  const PictureCase& c = GetParam();
  const ToolRecord r = parse({{32, c.typePicture}, {33, c.detailPicture}});
  EXPECT_EQ(r.picture_1, c.picture1);
  EXPECT_EQ(r.picture_2, c.picture2);
}

// Type codes run from 1 to 15, so "15" gives 14, while "16", "0", an empty text and "x" fall back
// to 0. The detail code may have a second part that changes the result: "10" gives 20 and "10_10"
// gives 21. "12" and "0_0" are out of range and give 0.
INSTANTIATE_TEST_SUITE_P(
    Codes, Pictures,
    ::testing::Values(PictureCase{"15", "11_2", 14, 33}, PictureCase{"16", "1_1", 0, 0},
                      PictureCase{"0", "2", 0, 1}, PictureCase{"", "10", 0, 20},
                      PictureCase{"x", "10_10", 0, 21}, PictureCase{"2", "12", 1, 0},
                      PictureCase{"2", "0_0", 1, 0}));

TEST(ThreadmillLine, ReadsPipeColumnsOnlyForPipeThreads) {
  std::map<int, std::string> pipe = {{35, "2.4"}, {36, "13.157"}, {37, "9.7"},   {38, "6"},
                                     {39, "10"},  {40, "3.5"},    {41, "11.445"}};
  pipe[3] = "Rc";
  const ToolRecord rc = parse(pipe);
  EXPECT_DOUBLE_EQ(rc.pipe_rprg, 2.4);
  EXPECT_DOUBLE_EQ(rc.gauge_diameter, 13.157);
  EXPECT_DOUBLE_EQ(rc.ext_length, 9.7);
  EXPECT_DOUBLE_EQ(rc.gauge_length, 6);
  EXPECT_DOUBLE_EQ(rc.int_depth, 10);
  EXPECT_DOUBLE_EQ(rc.indexable_offset, 3.5);
  EXPECT_DOUBLE_EQ(rc.gauge_finish_diameter, 11.445);
  // The same columns are read again with only the thread type changed. The gauge values must then
  // stay 0, whereas the offset in column 40 is read for every type tried here.
  for (const char* type : {"M", "U"}) {
    pipe[3] = type;
    const ToolRecord r = parse(pipe);
    EXPECT_DOUBLE_EQ(r.gauge_diameter, 0) << type;
    EXPECT_DOUBLE_EQ(r.pipe_rprg, 0) << type;
    EXPECT_DOUBLE_EQ(r.gauge_finish_diameter, 0) << type;
    EXPECT_DOUBLE_EQ(r.indexable_offset, 3.5) << type;
  }
}

TEST(ThreadmillLine, CutsOverlongTexts) {
  // Overlong texts are shortened, not refused: parse also expects the line to be accepted. Of 300
  // and 40 characters, the series name and the thread type each keep 31.
  const ToolRecord r =
      parse({{8, std::string(300, 'P')}, {34, std::string(300, 'L')}, {3, std::string(40, 'T')}});
  EXPECT_EQ(r.product_name, std::string(31, 'P'));
  EXPECT_EQ(r.thread_type_text, std::string(31, 'T'));
  EXPECT_EQ(r.link, std::string(127, 'L')) << "no field holds more than 127 bytes";
}

}  // namespace
