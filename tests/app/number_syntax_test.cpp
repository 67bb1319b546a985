#include "app/number_syntax.h"

#include <gtest/gtest.h>

namespace {

struct SyntaxCase {
  const char* text;
  bool accepted;
};

TEST(NumberSyntax, LengthsTakeNumbersAndFractionsWithTheirUnitsOnly) {
  const SyntaxCase cases[] = {
      {"15", true},          {"15 mm", true},    {" 15mm ", true}, {"0,75 mm", true},
      {".5", true},          {"-8", true},       {"+8 mm", true},  {"1/2 in", true},
      {"1 1/2 in", true},    {"1_1/2", true},    {"3 / 4", true},  {"15 IN", true},
      {"0.5906 inch", true}, {"1e308", false},   {"15 cm", false}, {"15abc", false},
      {"15 mm mm", false},   {"", false},        {"mm", false},    {".", false},
      {"-", false},          {"1/0", false},     {"3/", false},    {"1.5/2", false},
      {"1-1/2", false},      {"15 Mm", false},   {"nan", false},   {"inf", false},
      {"1 2", false},        {"15 mm 3", false}, {"0x10", false},  {"15\"", false},
  };
  for (const SyntaxCase& c : cases) {
    EXPECT_EQ(isNumberText(c.text, {"mm", "MM", "in", "IN", "inch", "INCH"}), c.accepted)
        << '"' << c.text << '"';
  }
}

TEST(NumberSyntax, AFieldWithoutUnitsTakesTheBareNumberOnly) {
  EXPECT_TRUE(isNumberText("12", {}));
  EXPECT_TRUE(isNumberText(" -0.5 ", {}));
  EXPECT_FALSE(isNumberText("12 mm", {}));
  EXPECT_FALSE(isNumberText("12%", {}));
  EXPECT_TRUE(isNumberText("85 %", {"%"}));
  EXPECT_TRUE(isNumberText("120 m/min", {"m/min"}));
  EXPECT_FALSE(isNumberText("120 m/s", {"m/min"}));
}

}  // namespace
