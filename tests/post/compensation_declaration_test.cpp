// The wizard learns from a configuration's text whether its control offsets the tool;
// it must read what the table `control` declares, and nothing else.

#include "postconfig/compensation_declaration.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "post_runner.h"

namespace {

struct DeclarationCase {
  const char* name;
  const char* text;
  bool compensation;
};

class CompensationDeclaration : public ::testing::TestWithParam<DeclarationCase> {};

TEST_P(CompensationDeclaration, IsReadFromTheControlTableOnly) {
  EXPECT_EQ(postconfig::declaresRadiusCompensation(GetParam().text), GetParam().compensation);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CompensationDeclaration,
    ::testing::Values(
        DeclarationCase{"Declared", "control = {\n  radiusCompensation = false,\n}\n", false},
        DeclarationCase{"WithoutBlanks", "control={\nradiusCompensation=false\n}", false},
        DeclarationCase{"CarriageReturns", "control = {\r\n  radiusCompensation = false,\r\n}",
                        false},
        DeclarationCase{"TakesIt", "control = {\n  radiusCompensation = true,\n}\n", true},
        DeclarationCase{"InAComment", "-- radiusCompensation = false\ncontrol = {}\n", true},
        DeclarationCase{"AnotherWord", "radiusCompensation = falsehood\n", true},
        DeclarationCase{"Undeclared", "control = { name = \"X\" }\n", true},
        DeclarationCase{"Empty", "", true}),
    [](const ::testing::TestParamInfo<DeclarationCase>& param) { return param.param.name; });

std::string readText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(ShippedConfigurations, OnlyGrblDeclaresNoCompensation) {
  int configurations = 0;
  for (const auto& entry : std::filesystem::directory_iterator(configurationFolder())) {
    if (entry.path().extension() != ".cps") {
      continue;
    }
    ++configurations;
    EXPECT_EQ(postconfig::declaresRadiusCompensation(readText(entry.path())),
              entry.path().filename() != "grbl.cps")
        << entry.path().filename();
  }
  EXPECT_GT(configurations, 10);
}

}  // namespace
