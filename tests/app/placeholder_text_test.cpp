#include "app/placeholder_text.h"

#include <gtest/gtest.h>

namespace {

TEST(PlaceholderText, FillsEachMarkerOnceInOnePass) {
  EXPECT_EQ(fillPlaceholders("%1: \"%2\" is not a length", {"Length", "15abc"}),
            "Length: \"15abc\" is not a length");
  // A value that looks like a marker is not filled again.
  EXPECT_EQ(fillPlaceholders("%1 and %2", {"%2", "x"}), "%2 and x");
  // Markers without a value and plain percent signs stay.
  EXPECT_EQ(fillPlaceholders("Fit % is %1, %3 left", {"50"}), "Fit % is 50, %3 left");
  EXPECT_EQ(fillPlaceholders("100 %", {}), "100 %");
}

}  // namespace
