#include "post/command_line.h"

#include <gtest/gtest.h>

#include "post/post_error.h"

namespace {

using Arguments = std::vector<std::string>;

TEST(CommandLine, ReadsTheWizardsCall) {
  const post::PostRequest request = post::parseCommandLine(
      {"--noeditor", "--property", "unit", "0", "--property", "programName", "'1001'", "--property",
       "programComment", "'M10X1.5 INTERNAL'", "Post/fanuc.cps", "job.cnc", "job.nc"});
  EXPECT_FALSE(request.metric);
  EXPECT_EQ(request.programName, "1001");
  EXPECT_EQ(request.programComment, "M10X1.5 INTERNAL");
  EXPECT_EQ(request.configurationPath, "Post/fanuc.cps");
  EXPECT_EQ(request.nciPath, "job.cnc");
  EXPECT_EQ(request.outputPath, "job.nc");
  EXPECT_TRUE(request.syncOutput);
}

TEST(CommandLine, NoSyncWhereverItStands) {
  for (const Arguments& arguments :
       {Arguments{"--no-sync", "a.cps", "b.cnc", "c.nc"},
        Arguments{"--noeditor", "--property", "unit", "1", "--no-sync", "a.cps", "b.cnc", "c.nc"},
        Arguments{"a.cps", "b.cnc", "c.nc", "--no-sync"}}) {
    const post::PostRequest request = post::parseCommandLine(arguments);
    EXPECT_FALSE(request.syncOutput);
    EXPECT_EQ(request.outputPath, "c.nc");
  }
}

TEST(CommandLine, JoinsQuotedValuesSplitAtBlanks) {
  const post::PostRequest request = post::parseCommandLine(
      {"--property", "programName", "'THREAD", "ONE'", "--property", "programComment", "'M10X1.5",
       "", "INTERNAL'", "a.cps", "b.cnc", "c.nc"});
  EXPECT_EQ(request.programName, "THREAD ONE");
  EXPECT_EQ(request.programComment, "M10X1.5  INTERNAL");
  EXPECT_EQ(request.configurationPath, "a.cps");
}

TEST(CommandLine, TakesTheCommentWithItsDoubleQuotesWhenNoShellRemovedThem) {
  const post::PostRequest request = post::parseCommandLine(
      {"--property", "programComment", "\"'M10X1.5", "INTERNAL'\"", "a.cps", "b.cnc", "c.nc"});
  EXPECT_EQ(request.programComment, "M10X1.5 INTERNAL");
}

TEST(CommandLine, MetricUnlessToldOtherwise) {
  EXPECT_TRUE(post::parseCommandLine({"a.cps", "b.cnc", "c.nc"}).metric);
  EXPECT_TRUE(post::parseCommandLine({"--property", "unit", "1", "a.cps", "b.cnc", "c.nc"}).metric);
}

class CommandLineErrorTest : public testing::TestWithParam<Arguments> {};

TEST_P(CommandLineErrorTest, IsRefused) {
  EXPECT_THROW(post::parseCommandLine(GetParam()), post::PostError);
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, CommandLineErrorTest,
    testing::Values(Arguments{}, Arguments{"a.cps", "b.cnc"},
                    Arguments{"a.cps", "b.cnc", "c.nc", "d.nc"},
                    Arguments{"--property", "unit", "2", "a.cps", "b.cnc", "c.nc"},
                    Arguments{"--property", "unit", "mm", "a.cps", "b.cnc", "c.nc"},
                    Arguments{"--property", "colour", "red", "a.cps", "b.cnc", "c.nc"},
                    Arguments{"--property", "unit"},
                    Arguments{"--verbose", "a.cps", "b.cnc", "c.nc"},
                    Arguments{"a.cps", "b.cnc", "b.cnc"}, Arguments{"a.cps", "b.cnc", "a.cps"},
                    Arguments{"a.cps", "b.cnc", "./b.cnc"}, Arguments{"a.cps", "b.cnc", "c.LOG"},
                    Arguments{"a.cps", "b.cnc", "c.log"}, Arguments{"a.cps", "c.LOG", "c.nc"},
                    Arguments{"--property", "programName", "'open", "a.cps", "b.cnc", "c.nc"}));

}  // namespace
