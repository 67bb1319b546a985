#include "output/post_command.h"

#include <gtest/gtest.h>

namespace {

PostCommand sampleCommand() {
  PostCommand command;
  command.programName = "1001";
  command.programComment = "M10 x 1.5 threadmill";
  command.configurationFile = "/opt/vh/Post/fanuc.cps";
  command.nciFile = "/tmp/ZEMa/ZEMa.CNC";
  command.ncFile = "/tmp/ZEMa/ZEMa.NC";
  return command;
}

TEST(PostCommand, CarriesTheUnitNamesAndPathsInTheirPlaces) {
  const std::vector<std::string> expected = {
      "--noeditor",
      "--no-sync",
      "--property",
      "unit",
      "1",
      "--property",
      "programName",
      "'1001'",
      "--property",
      "programComment",
      "'M10 x 1.5 threadmill'",
      "/opt/vh/Post/fanuc.cps",
      "/tmp/ZEMa/ZEMa.CNC",
      "/tmp/ZEMa/ZEMa.NC",
  };
  EXPECT_EQ(postArguments(sampleCommand()), expected);
}

TEST(PostCommand, InchOutputAsksForUnitZero) {
  PostCommand command = sampleCommand();
  command.metricOutput = false;
  EXPECT_EQ(postArguments(command)[4], "0");
}

struct QuotedValueCase {
  std::string typed;
  std::string arrives;
};

void PrintTo(const QuotedValueCase& c, std::ostream* out) {
  *out << ::testing::PrintToString(c.typed);
}

class PostCommandQuoting : public ::testing::TestWithParam<QuotedValueCase> {};

TEST_P(PostCommandQuoting, ValueStaysOneArgumentInsideItsQuotes) {
  PostCommand command = sampleCommand();
  command.programName = GetParam().typed;
  command.programComment = GetParam().typed;
  const auto arguments = postArguments(command);
  ASSERT_EQ(arguments.size(), 14u);
  EXPECT_EQ(arguments[7], GetParam().arrives);
  EXPECT_EQ(arguments[10], GetParam().arrives);
  EXPECT_EQ(arguments[11], "/opt/vh/Post/fanuc.cps");
}

INSTANTIATE_TEST_SUITE_P(
    TypedValues, PostCommandQuoting,
    ::testing::Values(QuotedValueCase{"10'01", "'1001'"},
                      QuotedValueCase{"a\" --property unit 0 \"b", "'a --property unit 0 b'"},
                      QuotedValueCase{"$(rm -rf ~); `id`", "'$(rm -rf ~); `id`'"},
                      QuotedValueCase{"''", "''"}, QuotedValueCase{"My Part 7", "'My Part 7'"}));

}  // namespace
