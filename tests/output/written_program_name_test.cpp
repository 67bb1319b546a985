#include "output/written_program_name.h"

#include <gtest/gtest.h>

namespace {

struct HeaderCase {
  const char* control;
  const char* opening;  // the program's first lines
  const char* name;
};

void PrintTo(const HeaderCase& c, std::ostream* out) {
  *out << c.control;
}

class WrittenProgramName : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(WrittenProgramName, IsTheNameTheControlFilesTheProgramBy) {
  EXPECT_EQ(writtenProgramName(GetParam().opening), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, WrittenProgramName,
    ::testing::Values(
        HeaderCase{"FANUC", "%\nO0100\n(M20X1.5 INTERNAL)\nG21\n", "O0100"},
        HeaderCase{"Haas", "%\nO01001\n(M20X1.5 INTERNAL)\n", "O01001"},
        HeaderCase{"Okuma", "O1001\n(M20X1.5 INTERNAL)\nG21\n", "O1001"},
        HeaderCase{"Windows line ends", "%\r\nO0100\r\nG21\r\n", "O0100"},
        HeaderCase{"O word with a comment", "%\nO0100 (THREAD)\n", "O0100"},
        HeaderCase{"SINUMERIK", "%_N_TH1001_MPF\n;$PATH=/_N_MPF_DIR\n", "TH1001"},
        HeaderCase{"HEIDENHAIN", "0 BEGIN PGM THREAD_M20 MM\n1 ; M20X1.5\n", "THREAD_M20"},
        HeaderCase{"LinuxCNC", "%\n(PROGRAM 1001)\n(M20X1.5 INTERNAL)\n", "1001"},
        HeaderCase{"Fagor", "%1001\n(M20X1.5 INTERNAL)\nG71\n", "1001"},
        HeaderCase{"Fagor 8055", "%M20X1.5 INTERNAL,MX,\n; M20X1.5 INTERNAL\n", "M20X1.5 INTERNAL"},
        // A program that names itself nowhere: the comment is no name, nor
        // is an O word after the opening lines.
        HeaderCase{"Grbl", "(M20X1.5 INTERNAL)\nG21\nG17 G40 G49 G90 G94\nO100\n", ""},
        HeaderCase{"empty", "", ""}, HeaderCase{"only percent", "%\n%\n", ""},
        HeaderCase{"a word starting with O", "%\nOFFSET\n", ""}));

}  // namespace
