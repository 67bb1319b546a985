#include "output/program_name_check.h"

#include <gtest/gtest.h>

#include "app/language.h"
#include "app/language_table.h"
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

TEST(ProgramNameCheck, RefusesInTheChosenLanguage) {
  const ScratchFolder folder;
  const auto fanuc =
      folder.write("fanuc.cps", "description = \"FANUC\";\nprogramNameRule = \"number 1 9999\";\n");
  const auto named = folder.write("named.cps", "programNameRule = \"name\";\n");
  setCurrentLanguage(languageIndexOfCode("de"));
  EXPECT_EQ(programNameRefusal(fanuc, "PART"), "FANUC: eine Zahl von 1 bis 9999");
  // Without a description the field's own label names what is refused.
  EXPECT_EQ(programNameRefusal(named, ""), "Programmname / -nummer: ein Name, der nicht leer ist");
  for (int language = 1; language < static_cast<int>(kLanguageCount); ++language) {
    setCurrentLanguage(language);
    const std::string shown = programNameRefusal(fanuc, "PART");
    EXPECT_EQ(shown.find("a number from"), std::string::npos) << shown;
    EXPECT_NE(shown.find("9999"), std::string::npos) << shown;
    const std::string missing = programNameRefusal(folder.file("missing.cps"), "1");
    EXPECT_EQ(missing.find("cannot be read"), std::string::npos) << missing;
    EXPECT_NE(missing.find("missing.cps"), std::string::npos) << missing;
  }
  setCurrentLanguage(0);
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
