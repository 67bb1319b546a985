#include "output/program_name_check.h"

#include <gtest/gtest.h>

#include "scratch_folder.h"

namespace {

TEST(ProgramNameCheck, GivesTheControlsWordingForARefusedName) {
  const ScratchFolder folder;
  const auto fanuc = folder.write(
      "fanuc.cps", "description = \"FANUC\";\nprogramNameRule = \"number 1 9999\";\n-- rest\n");
  EXPECT_EQ(programNameRefusal(fanuc, "PART"), "FANUC: a number from 1 to 9999");
  EXPECT_EQ(programNameRefusal(fanuc, "10000"), "FANUC: a number from 1 to 9999");
  EXPECT_EQ(programNameRefusal(fanuc, "4711"), "");
  // The post never sees quotes, so neither does the check.
  EXPECT_EQ(programNameRefusal(fanuc, "'4711'"), "");
}

TEST(ProgramNameCheck, AConfigurationWithoutARuleTakesAnyName) {
  const ScratchFolder folder;
  const auto plain = folder.write("plain.cps", "description = \"Plain\";\n");
  EXPECT_EQ(programNameRefusal(plain, ""), "");
  EXPECT_EQ(programNameRefusal(plain, "anything at all"), "");
}

TEST(ProgramNameCheck, AnUnusableConfigurationIsReportedNotTaken) {
  const ScratchFolder folder;
  const std::string missing = programNameRefusal(folder.file("missing.cps"), "1001");
  EXPECT_NE(missing.find("cannot be read"), std::string::npos) << missing;
  const auto broken = folder.write("broken.cps", "programNameRule = \"number 9\";\n");
  const std::string refusal = programNameRefusal(broken, "1001");
  EXPECT_NE(refusal.find("programNameRule"), std::string::npos) << refusal;
}

}  // namespace
