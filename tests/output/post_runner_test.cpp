#include "output/post_runner.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "app/language.h"
#include "app/language_table.h"
#include "scratch_folder.h"

namespace {

using namespace std::chrono_literals;

std::filesystem::path stub(const std::string& name) {
  return std::filesystem::path(VH_STUB_POST_DIR) / ("stub_post_" + name);
}

class PostRunner : public ::testing::Test {
 protected:
  PostRunner() {
    command_.programName = "10'01";
    command_.programComment = "M10 x 1.5 \"fine\"";
    command_.configurationFile = folder_.write("fanuc.cps", "description = \"FANUC\";\n");
    command_.nciFile = folder_.write("job.CNC", "nci");
    command_.ncFile = folder_.file("job.NC");
  }

  ScratchFolder folder_;
  PostCommand command_;
};

TEST_F(PostRunner, PassesEachArgumentAndCleansTheProgram) {
  // A descriptor this process leaves open must not reach the post processor.
  const int leaked = open(command_.nciFile.c_str(), O_RDONLY);
  ASSERT_GE(leaked, 0);
  const auto started = std::chrono::steady_clock::now();
  const PostOutcome outcome = runPostProcessor(stub("echo"), command_);
  const auto took = std::chrono::steady_clock::now() - started;
  close(leaked);

  ASSERT_TRUE(outcome.succeeded());
  const std::string expected =
      "[--noeditor]\n[--no-sync]\n[--property]\n[unit]\n[1]\n"
      "[--property]\n[programName]\n['1001']\n"
      "[--property]\n[programComment]\n['M10 x 1.5 fine']\n[" +
      command_.configurationFile.string() + "]\n[" + command_.nciFile.string() + "]\n[" +
      command_.ncFile.string() + "]\n[inherited 0]\n%\nO1001 ( D10)\n(THREADMILL)\nM30\n%\n";
  EXPECT_EQ(outcome.text, expected);
  EXPECT_TRUE(postFailureMessage(outcome).empty());
  // A quick post is seen as soon as it ends, not at the next polling step.
  EXPECT_LT(took, 2s);
}

TEST_F(PostRunner, AcceptsAProgramOfExactlyTheLimit) {
  const PostOutcome outcome = runPostProcessor(stub("exact"), command_);
  ASSERT_TRUE(outcome.succeeded());
  EXPECT_EQ(outcome.text.size(), kMaximumPostedBytes);
}

struct FailureCase {
  std::string stubName;
  PostFailure failure;
  std::string message;
};

void PrintTo(const FailureCase& c, std::ostream* out) {
  *out << c.stubName;
}

class PostRunnerFailure : public PostRunner, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(PostRunnerFailure, GivesTheMessageAndNoText) {
  folder_.write("job.NC", "left over from an earlier run");
  const PostOutcome outcome = runPostProcessor(stub(GetParam().stubName), command_, 400ms);
  EXPECT_EQ(outcome.failure, GetParam().failure);
  EXPECT_EQ(postFailureMessage(outcome), GetParam().message);
  EXPECT_TRUE(outcome.text.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Stubs, PostRunnerFailure,
    ::testing::Values(FailureCase{"exit5", PostFailure::Failed, "Post processor failed: Error 5"},
                      FailureCase{"refuse", PostFailure::Failed,
                                  "Post processor failed: Error 3\n\npass 1\npass 2\npass 3\n"
                                  "pass 4\nerror: the compensated entry cannot reach the arc\n"
                                  "use a smaller tool"},
                      FailureCase{"hang", PostFailure::NotResponding, "Post not responding!"},
                      FailureCase{"huge", PostFailure::TooLarge, "Posted file too large!"},
                      FailureCase{"missing", PostFailure::CannotStart,
                                  "Error calling the post processor!"}),
    [](const auto& caseInfo) { return caseInfo.param.stubName; });

TEST_F(PostRunner, MissingOutputCannotBeRead) {
  const PostOutcome outcome = runPostProcessor(stub("silent"), command_);
  EXPECT_EQ(outcome.failure, PostFailure::Unreadable);
  EXPECT_EQ(postFailureMessage(outcome), "Failed to read posted file!");
}

// The window shows these in the user's language; the exit code and the post's own log
// stay as they are.
TEST(PostFailureMessage, IsInTheChosenLanguage) {
  for (const PostFailure failure :
       {PostFailure::CannotStart, PostFailure::NotResponding, PostFailure::Failed,
        PostFailure::TooLarge, PostFailure::Unreadable}) {
    PostOutcome outcome;
    outcome.failure = failure;
    outcome.exitCode = 37;
    outcome.log = "line 12: bad arc";
    setCurrentLanguage(0);
    const std::string english = postFailureMessage(outcome);
    for (int language = 1; language < static_cast<int>(kLanguageCount); ++language) {
      setCurrentLanguage(language);
      const std::string shown = postFailureMessage(outcome);
      EXPECT_EQ(shown.find(english.substr(0, english.find('\n'))), std::string::npos) << shown;
      if (failure == PostFailure::Failed) {
        EXPECT_NE(shown.find("37"), std::string::npos) << shown;
        EXPECT_NE(shown.find("\n\nline 12: bad arc"), std::string::npos) << shown;
      }
    }
  }
  setCurrentLanguage(0);
}

TEST_F(PostRunner, HangingPostIsStoppedAtTheLimit) {
  const auto started = std::chrono::steady_clock::now();
  const PostOutcome outcome = runPostProcessor(stub("hang"), command_, 300ms);
  const auto took = std::chrono::steady_clock::now() - started;
  EXPECT_EQ(outcome.failure, PostFailure::NotResponding);
  EXPECT_GE(took, 300ms);
  EXPECT_LT(took, 5s);
}

}  // namespace
