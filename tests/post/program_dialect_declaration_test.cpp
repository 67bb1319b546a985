// The wizard learns from a configuration's text which family of program its control reads,
// to show a sample of it on the Format Output page.

#include "postconfig/program_dialect_declaration.h"

#include <gtest/gtest.h>

#include "postconfig/declaration_error.h"

namespace {

using postconfig::ProgramDialect;

struct DialectCase {
  const char* name;
  const char* text;
  ProgramDialect dialect;
};

class ProgramDialectDeclaration : public ::testing::TestWithParam<DialectCase> {};

TEST_P(ProgramDialectDeclaration, IsReadFromItsOwnLine) {
  EXPECT_EQ(postconfig::readProgramDialect(GetParam().text), GetParam().dialect);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ProgramDialectDeclaration,
    ::testing::Values(
        DialectCase{"UndeclaredAsFanuc", "description = \"X\";\n", ProgramDialect::Fanuc},
        DialectCase{"Okuma", "programDialect = \"okuma\";\n", ProgramDialect::Okuma},
        DialectCase{"Fagor", "  programDialect=\"fagor\"\r\n", ProgramDialect::Fagor},
        DialectCase{"Sinumerik", "x = 1\nprogramDialect = \"sinumerik\",\n",
                    ProgramDialect::Sinumerik},
        DialectCase{"Heidenhain", "programDialect = \"heidenhain\"", ProgramDialect::Heidenhain},
        DialectCase{"LinuxCnc", "programDialect = \"linuxcnc\";", ProgramDialect::LinuxCnc},
        DialectCase{"Grbl", "programDialect = \"grbl\";", ProgramDialect::Grbl},
        DialectCase{"InAComment", "-- programDialect = \"grbl\"\n", ProgramDialect::Fanuc},
        DialectCase{"LongerNameIsAnother", "programDialects = \"grbl\"\n", ProgramDialect::Fanuc}),
    [](const ::testing::TestParamInfo<DialectCase>& param) { return param.param.name; });

TEST(ProgramDialectDeclaration, RefusesValuesItCannotUnderstand) {
  for (const char* text :
       {"programDialect = \"siemens\"", "programDialect = grbl", "programDialect = \"Grbl\"",
        "programDialect = \"\"", "programDialect = 1"}) {
    EXPECT_THROW(postconfig::readProgramDialect(text), postconfig::DeclarationError) << text;
  }
}

}  // namespace
