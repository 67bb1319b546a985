#include "postconfig/program_name_rule.h"

#include <gtest/gtest.h>

#include "post_runner.h"
#include "postconfig/declaration_error.h"
#include "thread_nci.h"

namespace {

using Kind = postconfig::ProgramNameRule::Kind;

TEST(ProgramNameRule, ReadsTheDeclarationLine) {
  const auto number = postconfig::readProgramNameRule(
      "description = \"FANUC\";\nprogramNameRule = \"number 1 9999\";\ncontrol = {}\n");
  ASSERT_TRUE(number.has_value());
  EXPECT_EQ(number->kind, Kind::Number);
  EXPECT_EQ(number->minimum, 1);
  EXPECT_EQ(number->maximum, 9999);
  EXPECT_EQ(postconfig::readProgramNameRule("  programNameRule=\"name\"\r\n")->kind, Kind::Name);
  EXPECT_EQ(postconfig::readProgramNameRule("programNameRule = \"any\"")->kind, Kind::Any);
  EXPECT_FALSE(postconfig::readProgramNameRule("description = \"X\";\n-- no rule\n").has_value());
  // A comment or another name that only starts the same way declares nothing.
  EXPECT_FALSE(postconfig::readProgramNameRule("-- programNameRule = \"name\"\n").has_value());
  EXPECT_EQ(postconfig::controlDescription("description = \"Okuma OSP\";\n"), "Okuma OSP");
}

TEST(ProgramNameRule, RefusesDeclarationsItCannotUnderstand) {
  for (const char* text : {"programNameRule = \"number 1\"", "programNameRule = \"number 9 1\"",
                           "programNameRule = \"number one 9\"", "programNameRule = \"letters\"",
                           "programNameRule = \"name 12\"", "programNameRule = \"number 1 9 9\""}) {
    EXPECT_THROW(postconfig::readProgramNameRule(text), postconfig::DeclarationError) << text;
  }
}

TEST(ProgramNameRule, NamesTheControlAndWhatItTakes) {
  const postconfig::ProgramNameRule fanuc{Kind::Number, 1, 9999};
  const std::string refusal = "FANUC: a number from 1 to 9999";
  const std::pair<const char*, bool> names[] = {
      {"1", true},      {"1001", true},  {"O1001", true},
      {"o42", true},    {"9999", true},  {"0", false},
      {"10000", false}, {"", false},     {"O", false},
      {"12a", false},   {"-5", false},   {" 1001", false},
      {"1001 ", false}, {"PART", false}, {"99999999999999999999999", false},
  };
  for (const auto& [name, accepted] : names) {
    EXPECT_EQ(postconfig::programNameRefusal(fanuc, "FANUC", name), accepted ? "" : refusal)
        << '"' << name << '"';
  }
  const postconfig::ProgramNameRule named{Kind::Name};
  EXPECT_EQ(postconfig::programNameRefusal(named, "Fagor", ""), "Fagor: a name that is not empty");
  EXPECT_EQ(postconfig::programNameRefusal(named, "Fagor", "THREAD"), "");
  EXPECT_EQ(postconfig::programNameRefusal(postconfig::ProgramNameRule{}, "LinuxCNC", ""), "");
}

// Each configuration's declaration says what its program actually does: the
// check accepts a name exactly when posting a job under that name succeeds.
TEST(ShippedRules, AgreeWithWhatEveryConfigurationPosts) {
  ScratchFolder folder;
  const auto nci = folder / "job.cnc";
  writeThreadNci(ThreadJob{}, nci);
  const auto output = folder / "job.nc";
  for (const auto& configuration : allConfigurations()) {
    const std::string text = readText(configuration);
    ASSERT_TRUE(postconfig::readProgramNameRule(text).has_value())
        << configuration.filename() << " declares its program names";
    for (const char* name : {"1001", "O1001", "0", "10000", "123456", "THREAD_A", ""}) {
      SCOPED_TRACE(configuration.filename().string() + " '" + name + "'");
      const PostResult check =
          runPostProgram({"--check-program-name", name, configuration.string()}, folder / "none");
      const PostResult run = runPostProgram({"--property", "programName", name,
                                             configuration.string(), nci.string(), output.string()},
                                            output);
      EXPECT_EQ(check.exitCode == 0, run.exitCode == 0) << run.log;
      EXPECT_TRUE(check.exitCode == 0 || check.exitCode == 1) << check.exitCode;
      std::filesystem::remove(output);
    }
  }
}

TEST(ShippedRules, TheCheckCommandRefusesAnUnusableCall) {
  ScratchFolder folder;
  EXPECT_EQ(runPostProgram({"--check-program-name", "1001"}, folder / "none").exitCode, 2);
  EXPECT_EQ(runPostProgram({"--check-program-name", "1001", (folder / "missing.cps").string()},
                           folder / "none")
                .exitCode,
            2);
  writeText(folder / "bad.cps", "description = \"Bad\";\nprogramNameRule = \"number\";\n");
  EXPECT_EQ(
      runPostProgram({"--check-program-name", "1", (folder / "bad.cps").string()}, folder / "none")
          .exitCode,
      2);
}

}  // namespace
