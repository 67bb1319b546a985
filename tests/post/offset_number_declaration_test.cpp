// The wizard learns from a configuration's text which offset numbers its control writes;
// whether the shipped configurations write what they declare is part of their contract.

#include "postconfig/offset_number_declaration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "postconfig/declaration_error.h"

namespace {

using postconfig::OffsetNumberUse;

struct UseCase {
  const char* name;
  const char* text;
  OffsetNumberUse length;
  OffsetNumberUse diameter;
};

class OffsetNumberDeclaration : public ::testing::TestWithParam<UseCase> {};

TEST_P(OffsetNumberDeclaration, IsReadFromItsOwnLines) {
  const postconfig::OffsetNumberUses uses = postconfig::readOffsetNumberUses(GetParam().text);
  EXPECT_EQ(uses.length, GetParam().length);
  EXPECT_EQ(uses.diameter, GetParam().diameter);
}

constexpr auto kAlways = OffsetNumberUse::Always;
constexpr auto kWithCompensation = OffsetNumberUse::WithCompensation;
constexpr auto kNever = OffsetNumberUse::Never;

INSTANTIATE_TEST_SUITE_P(
    Texts, OffsetNumberDeclaration,
    ::testing::Values(
        UseCase{"UndeclaredAsFanuc", "description = \"X\";\n", kAlways, kWithCompensation},
        UseCase{"Neither", "lengthOffsetNumber = \"never\";\ndiameterOffsetNumber = \"never\";\n",
                kNever, kNever},
        UseCase{"DiameterWithEveryTool", "  diameterOffsetNumber=\"always\"\r\n", kAlways, kAlways},
        UseCase{"WithCompensationSaidSo", "diameterOffsetNumber = \"with compensation\",\n",
                kAlways, kWithCompensation},
        // iso.install's lengthOffset is a word of the program, not the declaration.
        UseCase{"LongerNameIsAnother", "lengthOffset = false,\nlengthOffsetNumbers = \"never\"\n",
                kAlways, kWithCompensation},
        UseCase{"InAComment", "-- lengthOffsetNumber = \"never\"\n", kAlways, kWithCompensation}),
    [](const ::testing::TestParamInfo<UseCase>& param) { return param.param.name; });

TEST(OffsetNumberDeclaration, RefusesValuesItCannotUnderstand) {
  for (const char* text :
       {"lengthOffsetNumber = \"sometimes\"", "lengthOffsetNumber = never",
        "lengthOffsetNumber = \"with compensation\"", "diameterOffsetNumber = \"\"",
        "diameterOffsetNumber = \"Always\"", "diameterOffsetNumber = 1"}) {
    EXPECT_THROW(postconfig::readOffsetNumberUses(text), postconfig::DeclarationError) << text;
  }
}

// The message names the declaration and quotes its value as written, in English for the
// post processor's log, and keeps both apart for a translation.
TEST(OffsetNumberDeclaration, NamesTheFaultyDeclarationAndItsValue) {
  try {
    postconfig::readOffsetNumberUses("diameterOffsetNumber = \"rarely\"\n");
    FAIL() << "\"rarely\" was taken";
  } catch (const postconfig::DeclarationError& error) {
    EXPECT_STREQ(error.what(),
                 "configuration: diameterOffsetNumber \"rarely\" is none of \"always\", "
                 "\"with compensation\" or \"never\"");
    EXPECT_EQ(error.pattern(), postconfig::declaration_problem::kNoOffsetNumberUse);
    EXPECT_EQ(error.values(), (std::vector<std::string>{"diameterOffsetNumber", "\"rarely\""}));
  }
}

}  // namespace
