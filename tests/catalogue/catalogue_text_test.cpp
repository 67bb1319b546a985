/*
 * Checks the text layer under the catalogue: splitting a file into lines and choosing its
 * separator, cutting a line into fields, and turning a field into trimmed text, a whole number or
 * a decimal. CatalogueLineReader hands out one line at a time and settles the separator as lines
 * go by; that separator is then given to CatalogueFields, whose columns count from 1. The limits
 * on line length, field length and field count are tested at and past their edges. The last test
 * compares catalogueNumber with parseValueText, so the two readers must change together.
 */
#include "catalogue/catalogue_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/value_text.h"

namespace {

// Each view is copied into a string of its own, so the result outlives the content. Callers pass
// temporaries such as longLine + "\nnext", which are gone once the call's statement ends.
std::vector<std::string> linesOf(std::string_view content) {
  std::vector<std::string> lines;
  CatalogueLineReader reader(content);
  std::string_view line;
  while (reader.next(line)) {
    lines.emplace_back(line);
  }
  return lines;
}

TEST(CatalogueLines, EndAtLineFeedsAndKeepCarriageReturns) {
  // Four lines: the carriage return stays on the first, the two feeds in a row give an empty
  // third, and "d" counts although no feed follows it.
  EXPECT_EQ(linesOf("a;b\r\nc\n\nd"), (std::vector<std::string>{"a;b\r", "c", "", "d"}));
  // A feed at the very end closes the last line and does not begin an empty one; empty content has
  // no line at all.
  EXPECT_EQ(linesOf("last line has a feed\n"), (std::vector<std::string>{"last line has a feed"}));
  EXPECT_TRUE(linesOf("").empty());
}

TEST(CatalogueLines, LongTextGoesOnAsTheNextLine) {
  // Ten bytes over the limit: the reader gives a full line, then the ten left over as a line of
  // their own, then "next". Nothing is dropped, but line numbers no longer match the feeds in the
  // file.
  const std::string longLine(kMaxCatalogueLineBytes + 10, 'x');
  const std::vector<std::string> lines = linesOf(longLine + "\nnext");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].size(), kMaxCatalogueLineBytes);
  EXPECT_EQ(lines[1], std::string(10, 'x'));
  EXPECT_EQ(lines[2], "next");
}

// A separator of 0 stands for a file in which no line decided one. The count is taken on the last
// line with the separator chosen for the whole file, which shows whether a later line could change
// the choice.
struct SeparatorCase {
  const char* content;
  char separator;
  std::size_t separatorsOnLastLine;
};

// GoogleTest finds this by argument type when it names a case; without it the struct would be
// shown as raw bytes, pointers included. PrintToString also escapes the line feeds, so a case
// stays on one line.
void PrintTo(const SeparatorCase& c, std::ostream* out) {
  *out << ::testing::PrintToString(std::string(c.content));
}

class SeparatorRule : public ::testing::TestWithParam<SeparatorCase> {};

// The separator is asked for only after the last line has been read, because the choice may fall
// on any line. The last good line is kept apart, so the check does not depend on what the failing
// call leaves in its argument.
TEST_P(SeparatorRule, IsDecidedByTheFirstLineWithEnoughOfOne) {
  const SeparatorCase& c = GetParam();
  CatalogueLineReader reader(c.content);
  std::string_view line;
  std::string_view last;
  while (reader.next(line)) {
    last = line;
  }
  EXPECT_EQ(reader.separator(), c.separator) << c.content;
  EXPECT_EQ(CatalogueFields(last, reader.separator(), kMaxCatalogueFields).separators(),
            c.separatorsOnLastLine)
      << c.content;
}

// In the second case three commas on the first line settle the matter, so "x;y;z;w" holds 0
// separators. In the fourth a single comma is too few, the separator stays 0 and nothing is
// counted. In the last, four commas come too late to replace the semicolon.
INSTANTIATE_TEST_SUITE_P(Files, SeparatorRule,
                         ::testing::Values(
                             // Semicolons win when there are more than 2, even with more commas.
                             SeparatorCase{"a;b;c;d,e,f,g,h", ';', 3},
                             SeparatorCase{"a,b,c,d\nx;y;z;w", ',', 0},
                             // Two of each decide nothing; the next line does.
                             SeparatorCase{"a;b;c,d,e\n\nq;r;s;t", ';', 3},
                             SeparatorCase{"no separators here\n1,2", 0, 0},
                             // Once decided, the separator stays for the file.
                             SeparatorCase{"a;b;c;d\n1,2,3,4,5", ';', 0}));

TEST(CatalogueFieldsTest, SplitAtEverySeparatorWithoutQuoting) {
  // Quotes are ordinary bytes here: the text falls into a, "b, c", an empty field and d, which
  // makes five fields from four separators.
  const CatalogueFields fields("a;\"b;c\";;d", ';', 64);
  EXPECT_EQ(fields.size(), 5u);
  EXPECT_EQ(fields.column(1), "a");
  EXPECT_EQ(fields.column(2), "\"b");
  EXPECT_EQ(fields.column(4), "");
  EXPECT_EQ(fields.column(5), "d");
  EXPECT_EQ(fields.column(6), "") << "missing columns read as empty";
  // Columns count from 1, so 0 lies before the first one and reads as empty just like a column
  // past the end.
  EXPECT_EQ(fields.column(0), "");
}

TEST(CatalogueFieldsTest, CutLongFieldsAndDropFieldsBeyondTheLimit) {
  const std::string longField(300, 'z');
  const std::string line = longField + ";b;c;d";
  // The line has four fields and the limit is 3. Cutting the first field to its greatest length
  // must not shift the others, so column 3 is still "c" and not "c;d".
  const CatalogueFields fields(line, ';', 3);
  EXPECT_EQ(fields.size(), 3u);
  EXPECT_EQ(fields.column(1), std::string(kMaxCatalogueFieldBytes, 'z'));
  EXPECT_EQ(fields.column(3), "c") << "the last kept field ends at its separator";
  EXPECT_EQ(fields.column(4), "");
  EXPECT_EQ(fields.separators(), 3u) << "separators past the kept fields still count";
}

// Lines whose separators fall at every place of an eight-byte word, between
// bytes that differ from the separator by one bit or lie above 127, split as
// a plain walk over the bytes splits them.
TEST(CatalogueFieldsTest, FindEverySeparatorWhereverItLies) {
  // 0x3A is the separator with its lowest bit flipped and 0xBB is the separator with its top bit
  // set, the near misses a search over whole words could take for a hit. The x after \xBB is no
  // hex digit, so it ends that escape and is a byte of its own.
  const std::string filler = ":<\x80\xFF\xBBx\x3A";  // ';' is 0x3B
  // Step 1 makes every byte a separator, and a step longer than the line gives none. Step 9 puts
  // separators at 8, 17, 26 and 35, which are places 0, 1, 2 and 3 of their words. Lengths that
  // are no multiple of 8 leave a tail shorter than a word.
  for (std::size_t length = 0; length <= 40; ++length) {
    for (std::size_t step = 1; step <= 9; ++step) {
      std::string line;
      for (std::size_t i = 0; i < length; ++i) {
        // Seven filler bytes walked in strides of 5 are all used before one repeats, so the
        // separators meet changing neighbours.
        line += i % step == step - 1 ? ';' : filler[(i * 5 + step) % filler.size()];
      }
      // Starts with one empty field because even an empty line has one; each separator then opens
      // another.
      std::vector<std::string> expected(1);
      for (const char c : line) {
        if (c == ';') {
          expected.emplace_back();
        } else {
          expected.back() += c;
        }
      }
      // At most 40 separators give 41 fields, so a limit of 64 never cuts any off here.
      const CatalogueFields fields(line, ';', 64);
      ASSERT_EQ(fields.size(), expected.size()) << length << "/" << step;
      EXPECT_EQ(fields.separators(), expected.size() - 1);
      for (std::size_t n = 0; n < expected.size(); ++n) {
        EXPECT_EQ(fields.column(n + 1), expected[n]) << length << "/" << step << " field " << n;
      }
    }
  }
}

TEST(CatalogueFieldsTest, KeepAtMostTheLargestLineAnyFileHas) {
  std::string line;
  for (std::size_t i = 0; i < kMaxCatalogueFields + 10; ++i) {
    line += std::to_string(i) + ",";
  }
  // The caller's limit is itself capped at kMaxCatalogueFields. Counting starts at 0, so column n
  // holds n - 1; the ten numbers past the cap are not kept, yet their commas are still counted.
  const CatalogueFields fields(line, ',', kMaxCatalogueFields + 10);
  EXPECT_EQ(fields.size(), kMaxCatalogueFields);
  EXPECT_EQ(fields.column(kMaxCatalogueFields), std::to_string(kMaxCatalogueFields - 1));
  EXPECT_EQ(fields.separators(), kMaxCatalogueFields + 10);
}

TEST(CatalogueFieldsTest, AnUndecidedSeparatorLeavesTheLineWhole) {
  // The length is passed because a string built from the literal alone would end at the zero byte.
  // That byte matters: an undecided separator is also 0 and must not match it.
  const std::string line("a;b,c\0d", 7);
  const CatalogueFields fields(line, 0, 64);
  EXPECT_EQ(fields.size(), 1u);
  EXPECT_EQ(fields.column(1), line);
  EXPECT_EQ(fields.separators(), 0u) << "no byte, not even a zero byte, separates";
}

TEST(CatalogueTextField, TrimsWhiteSpaceAndCutsAtCharacterBoundaries) {
  // The bell and backspace characters are trimmed along with the usual white space.
  EXPECT_EQ(catalogueTextField(" \t\a\bName\r\v\f ", 31), "Name");
  EXPECT_EQ(catalogueTextField("ABCDEFGH", 4), "ABCD");
  // "é" is two bytes: a cut inside it drops the whole character.
  EXPECT_EQ(cutText("ab\xC3\xA9z", 3), "ab");
  // The two bytes of the letter end exactly at the limit of 4, so it is kept whole; a limit of 3
  // falls between them and goes back to 2.
  EXPECT_EQ(cutText("ab\xC3\xA9z", 4), "ab\xC3\xA9");
}

struct IntegerCase {
  const char* text;
  int expected;
};

void PrintTo(const IntegerCase& c, std::ostream* out) {
  *out << ::testing::PrintToString(std::string(c.text));
}

class LeadingInteger : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(LeadingInteger, ReadsLikeAtoi) {
  EXPECT_EQ(leadingInteger(GetParam().text), GetParam().expected) << GetParam().text;
}

// Reading stops at the first byte that is not a digit, so "0.8" gives 0 and "+4_2" gives 4. Values
// out of range stop at the ends of int, where atoi itself promises nothing. The lowest int is
// written as a difference because 2147483648 does not fit an int.
INSTANTIATE_TEST_SUITE_P(Texts, LeadingInteger,
                         ::testing::Values(IntegerCase{"0.8", 0}, IntegerCase{"  12abc", 12},
                                           IntegerCase{"-3", -3}, IntegerCase{"+4_2", 4},
                                           IntegerCase{"x1", 0}, IntegerCase{"", 0},
                                           IntegerCase{"99999999999999999999", 2147483647},
                                           IntegerCase{"-99999999999999999999", -2147483647 - 1}));

TEST(BeginsWithNumber, TellsNumbersFromCaptions) {
  // A sign, point or comma counts only with a digit behind it, which is why "-" and "." are
  // captions while "-1", ".5" and ",75" are numbers.
  for (const char* number : {"0", "0.8", " 1.5", ".5", ",75", "-1", "+2", "1/2"}) {
    EXPECT_TRUE(beginsWithNumber(number)) << number;
  }
  for (const char* caption : {"", "  ", "Pitch", "TPI", "P (mm)", "-", "."}) {
    EXPECT_FALSE(beginsWithNumber(caption)) << caption;
  }
}

}  // namespace

namespace {

// The catalogue reads its numbers exactly as the wizard reads a field, plain
// decimals by a shorter way included.
TEST(CatalogueNumber, ReadsEveryFieldAsTheWizardsReaderDoes) {
  // The long entries have more digits than a double can hold. 9007199254740993 is 2^53 + 1,
  // halfway between two doubles, so a short way that rounds differently shows up here.
  const std::vector<std::string> fields{"",
                                        "0",
                                        "1.5",
                                        "-0.75",
                                        "13.157",
                                        "0.1",
                                        "4095",
                                        "-0",
                                        "00012.50",
                                        "1.",
                                        ".5",
                                        "-",
                                        "+3",
                                        " 8.5",
                                        "8.5 ",
                                        "8,5",
                                        "1 1/2",
                                        "1-1/4",
                                        "3/8",
                                        "1/0",
                                        "12mm",
                                        "M10",
                                        "No.10",
                                        "1.2.3",
                                        "2.54e1",
                                        "inf",
                                        "nan",
                                        "0x1A",
                                        "--5",
                                        "1_1/2",
                                        "123456789012345678901234567890.123",
                                        "0.1000000000000000055511151231257827",
                                        "9007199254740993",
                                        "12345678901234567890.1234567891",
                                        "0.30000000000000004441",
                                        "1.7976931348623157e309",
                                        "\t7\r"};
  for (const std::string& field : fields) {
    const double expected = parseValueText(field, true, false);
    const double read = catalogueNumber(field);
    // Zero and minus zero compare equal, so the sign needs a check of its own for fields such as
    // "-0".
    EXPECT_EQ(std::signbit(read), std::signbit(expected)) << "'" << field << "'";
    // Compared exactly, with no tolerance. A NaN is not equal to itself, so the test also requires
    // that no field, "nan" included, reads as one.
    EXPECT_EQ(read, expected) << "'" << field << "'";
  }
}

}  // namespace
