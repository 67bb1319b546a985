// Why a program could not be read back is said in the chosen language: every
// reason the reader gives has a translation in each language that keeps its
// values and the program's own words, and a refused program's warning keeps no
// English word.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/language.h"
#include "output/read_back_text.h"
#include "readback/program_problem.h"
#include "readback/read_back.h"
#include "tests/output/translation_checks.h"

namespace {

// The program's own words in a reason: G-codes, addresses and HEIDENHAIN
// keywords, written in capitals, which no language translates.
std::set<std::string> programWords(const std::string& text) {
  static const std::regex word("[A-Z][A-Z0-9]*[+-]?");
  std::set<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), word); it != std::sregex_iterator();
       ++it) {
    found.insert(it->str());
  }
  return found;
}

TEST(ReadBackReasons, EveryReasonIsTranslatedKeepingItsValuesAndCodes) {
  for (const std::string_view pattern : readback::kProgramProblemPatterns) {
    expectTranslatedKeeping(pattern, programWords(std::string(pattern)));
  }
}

TEST(ReadBackReasons, PatternsAreDistinct) {
  const std::set<std::string_view> distinct(readback::kProgramProblemPatterns.begin(),
                                            readback::kProgramProblemPatterns.end());
  EXPECT_EQ(distinct.size(), readback::kProgramProblemPatterns.size());
}

struct Refusal {
  const char* name;
  const char* program;
  const char* value;  // as the program writes it; empty when the reason names none
};

void PrintTo(const Refusal& c, std::ostream* out) {
  *out << c.name;
}

const Refusal kRefusals[] = {
    {"OtherPlane", "G21\nG0 X0 Y0 Z0\nG18 G2 X1 Z1 I1 F10\n", "G18"},
    {"SubprogramCall", "G21\nG0 X0 Y0 Z0\nM98 P100\n", "M98"},
    {"ArcWithoutCentre", "G21\nG0 X0 Y0 Z0\nG2 X1 Y1 F10\n", ""},
};

// Words spelt alike in English and the language, which may stand in its text.
bool sharedWord(const std::string& code, const std::string& word) {
  return code == "de" && word == "radius";
}

class RefusedReadBack : public ::testing::TestWithParam<Refusal> {
 protected:
  ~RefusedReadBack() override { setCurrentLanguage(0); }

  static std::string summaryIn(const char* code, const readback::ReadBackReport& report) {
    setCurrentLanguage(languageIndexOfCode(code));
    return readBackSummary(report);
  }
};

TEST_P(RefusedReadBack, IsWhollyInTheChosenLanguage) {
  const Refusal& c = GetParam();
  const readback::ReadBackReport report = readback::readBack(c.program, {}, {readback::ToolMove{}});
  ASSERT_FALSE(report.read);
  ASSERT_EQ(report.problem.line, 3);
  const std::string english = summaryIn("us", report);
  // The command line's English text as before: the reason follows the warning.
  EXPECT_EQ(english, "Warning: the program could not be read back: " + report.problem.english());

  for (const char* code : {"de", "jp"}) {
    const std::string shown = summaryIn(code, report);
    SCOPED_TRACE(std::string(code) + ": " + shown);
    EXPECT_EQ(shown.find('%'), std::string::npos);
    EXPECT_NE(shown.find('3'), std::string::npos) << "the line";
    EXPECT_NE(shown.find(c.value), std::string::npos) << "the program's code";
    for (const std::string& word : wordsOf(english)) {
      if (!sharedWord(code, word)) {
        EXPECT_EQ(wordsOf(shown).count(word), 0u) << "English \"" << word << "\"";
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, RefusedReadBack, ::testing::ValuesIn(kRefusals),
                         [](const auto& param) { return param.param.name; });

}  // namespace
