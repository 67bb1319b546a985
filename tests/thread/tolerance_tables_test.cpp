#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "thread/tolerance_tables.h"
#include "thread/unified_series.h"

namespace {

constexpr DiameterGroups kIso = DiameterGroups::IsoRanges;
constexpr DiameterGroups kSizes = DiameterGroups::NominalSizes;

template <typename Row>
void expectGroupsAscend(std::span<const Row> table) {
  for (std::size_t i = 1; i < table.size(); ++i) {
    EXPECT_LE(table[i - 1].d_min, table[i].d_min) << "row " << i;
  }
}

TEST(ToleranceTables, HoldTheRowsOfEveryGroupPitchAndClassInAscendingGroups) {
  EXPECT_EQ(metricExternalTolerances().size(), 133u);
  EXPECT_EQ(metricInternalTolerances().size(), 138u);
  EXPECT_EQ(unifiedExternalTolerances().size(), 1191u);
  EXPECT_EQ(unifiedInternalTolerances().size(), 1188u);
  expectGroupsAscend(metricExternalTolerances());
  expectGroupsAscend(metricInternalTolerances());
  expectGroupsAscend(unifiedExternalTolerances());
  expectGroupsAscend(unifiedInternalTolerances());
}

struct ExternalCase {
  double diameter;
  double pitch;
  const char* toleranceClass;
  double es;
  double ei;
};

TEST(ToleranceTables, ExternalLookupFindsThePublishedDeviations) {
  const ExternalCase metric[] = {
      {0.5, 0.2, "4h", 0, -0.014},      {6, 1.5, "6g", -0.032, -0.164},
      {10, 1.5, "6g", -0.032, -0.164},  {6, 1.5, "8g", -0.032, -0.244},
      {20, 1.75, "6g", -0.034, -0.184}, {12, 1.75, "6g", -0.034, -0.184},
      {3, 0.5, "6g", -0.020, -0.095},   {10, 1.5, "4h", 0, -0.085},
  };
  for (const ExternalCase& c : metric) {
    SCOPED_TRACE(testing::Message() << c.diameter << " x " << c.pitch << " " << c.toleranceClass);
    const ExternalToleranceRow* row = findToleranceRow(
        metricExternalTolerances(), c.diameter, c.pitch, kPitchTolerance, c.toleranceClass, kIso);
    ASSERT_NE(row, nullptr);
    EXPECT_DOUBLE_EQ(row->es, c.es);
    EXPECT_DOUBLE_EQ(row->ei, c.ei);
  }
  const ExternalCase unified[] = {
      {6.35, 1.27, "1A", -0.029, -0.17},
      {6.35, 1.27, "2A", -0.029, -0.122},
      {6.35, 1.27, "3A", 0, -0.07},
  };
  for (const ExternalCase& c : unified) {
    SCOPED_TRACE(testing::Message() << c.diameter << " x " << c.pitch << " " << c.toleranceClass);
    const ExternalToleranceRow* row =
        findToleranceRow(unifiedExternalTolerances(), c.diameter, c.pitch,
                         kUnifiedExternalPitchTolerance, c.toleranceClass, kSizes);
    ASSERT_NE(row, nullptr);
    EXPECT_DOUBLE_EQ(row->es, c.es);
    EXPECT_DOUBLE_EQ(row->ei, c.ei);
  }
}

struct InternalCase {
  double diameter;
  double pitch;
  const char* toleranceClass;
  double td2;
};

TEST(ToleranceTables, InternalLookupFindsThePublishedTolerances) {
  const InternalCase metric[] = {
      {0.5, 0.2, "4H", 0.03}, {6, 1.5, "6H", 0.18},  {10, 1.5, "6H", 0.18},
      {20, 1.75, "6H", 0.2},  {23, 3, "6H", 0.265},  {24, 3, "6H", 0.265},
      {3, 0.5, "6H", 0.1},    {8, 1.25, "6H", 0.16}, {1.2, 0.2, "4H", 0.03},
  };
  for (const InternalCase& c : metric) {
    SCOPED_TRACE(testing::Message() << c.diameter << " x " << c.pitch << " " << c.toleranceClass);
    const InternalToleranceRow* row = findToleranceRow(
        metricInternalTolerances(), c.diameter, c.pitch, kPitchTolerance, c.toleranceClass, kIso);
    ASSERT_NE(row, nullptr);
    EXPECT_DOUBLE_EQ(row->td2, c.td2);
  }
  const InternalCase unified[] = {
      {6.35, 1.27, "1B", 0.184},
      {6.35, 1.27, "2B", 0.123},
      {6.35, 1.27, "3B", 0.09},
  };
  for (const InternalCase& c : unified) {
    SCOPED_TRACE(testing::Message() << c.toleranceClass);
    const InternalToleranceRow* row =
        findToleranceRow(unifiedInternalTolerances(), c.diameter, c.pitch, kPitchTolerance,
                         c.toleranceClass, kSizes);
    ASSERT_NE(row, nullptr);
    EXPECT_DOUBLE_EQ(row->td2, c.td2);
  }
}

TEST(ToleranceTables, MetricLookupUsesTheIsoRanges) {
  const auto table = metricExternalTolerances();
  const auto groupOf = [&](double diameter, double pitch) {
    const ExternalToleranceRow* row =
        findToleranceRow(table, diameter, pitch, kPitchTolerance, "6g", kIso);
    return row != nullptr ? row->d_min : -1.0;
  };
  // Ranges run over their lower bound up to and including the next one: the
  // boundary sizes belong to the lower range.
  const struct {
    double diameter;
    double pitch;
    double group;
  } cases[] = {
      {1.4, 0.2, 0.99},
      {1.41, 0.2, 1.4},
      {11.19, 1.5, 5.6},
      {11.2, 1.5, 5.6},
      {11.21, 1.5, 11.2},
      {45, 1.5, 22.4},
      {45.5, 1.5, 45},
      {90, 6, 45},
      {90, 2, 45},
      {91, 6, 90},
      {400, 4, 180},
      // A pitch that the range lacks falls back to a smaller range that has it.
      {30, 1.25, 11.2},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(groupOf(c.diameter, c.pitch), c.group) << c.diameter << " x " << c.pitch;
  }
  // A diameter a rounding error above a bound still lies at the bound.
  EXPECT_DOUBLE_EQ(groupOf(45 + 1e-9, 1.5), 22.4);
  EXPECT_EQ(findToleranceRow(table, 0.005, 0.2, kPitchTolerance, "4h", kIso), nullptr);
  EXPECT_EQ(findToleranceRow(table, 10, 1.6, kPitchTolerance, "6g", kIso), nullptr);
  EXPECT_EQ(findToleranceRow(table, 10, 1.5, kPitchTolerance, "6G", kIso), nullptr);
  EXPECT_EQ(findToleranceRow(table, 10, 1.5, kPitchTolerance, "", kIso), nullptr);
}

TEST(ToleranceTables, MetricInternalBoundarySizesTakeTheLowerRange) {
  const auto table = metricInternalTolerances();
  const auto lower = findToleranceRow(table, 22.4, 1.5, kPitchTolerance, "6H", kIso);
  const auto upper = findToleranceRow(table, 22.5, 1.5, kPitchTolerance, "6H", kIso);
  ASSERT_NE(lower, nullptr);
  ASSERT_NE(upper, nullptr);
  EXPECT_DOUBLE_EQ(lower->d_min, 11.2);
  EXPECT_DOUBLE_EQ(upper->d_min, 22.4);
  EXPECT_LT(lower->td2, upper->td2) << "the larger range has the wider tolerance";
}

TEST(ToleranceTables, UnifiedFinePitchRowIsFoundDespiteItsRoundedPitch) {
  // The unified external table holds 1/4-28 with the pitch 0.907 for 0.90714...
  const ExternalToleranceRow* fine = findToleranceRow(unifiedExternalTolerances(), 6.35, 25.4 / 28,
                                                      kUnifiedExternalPitchTolerance, "2A", kSizes);
  ASSERT_NE(fine, nullptr);
  EXPECT_DOUBLE_EQ(fine->pitch, 0.907);
}

template <typename Row>
void expectOwnSizeRow(std::span<const Row> table, double pitchTolerance,
                      const UnifiedSeriesRow& size, const char* toleranceClass) {
  // As the thread computation gets them: the inch size and the threads per
  // inch converted to millimetres.
  const double diameter = size.diameter_in * 25.4;
  const double pitch = 25.4 / size.tpi;
  const Row* found =
      findToleranceRow(table, diameter, pitch, pitchTolerance, toleranceClass, kSizes);
  ASSERT_NE(found, nullptr);
  EXPECT_NEAR(found->d_min, diameter, kSameDiameterMm) << "the row of another size";
  EXPECT_NEAR(found->pitch, pitch, pitchTolerance);
}

TEST(ToleranceTables, EveryUnifiedSeriesSizeFindsTheRowOfItsOwnSize) {
  for (const UnifiedSeriesRow& size : unifiedSeriesTable()) {
    // Class 1 exists for the sizes from 1/4 to 4 inches only.
    const bool classOne = size.diameter_in >= 0.25 && size.diameter_in <= 4;
    for (const char* external : {"1A", "2A", "3A"}) {
      if (external[0] == '1' && !classOne) {
        continue;
      }
      SCOPED_TRACE(testing::Message() << size.diameter_in << "-" << size.tpi << " " << external);
      expectOwnSizeRow(unifiedExternalTolerances(), kUnifiedExternalPitchTolerance, size, external);
    }
    for (const char* internal : {"1B", "2B", "3B"}) {
      if (internal[0] == '1' && !classOne) {
        continue;
      }
      SCOPED_TRACE(testing::Message() << size.diameter_in << "-" << size.tpi << " " << internal);
      expectOwnSizeRow(unifiedInternalTolerances(), kPitchTolerance, size, internal);
    }
  }
}

TEST(ToleranceTables, UnifiedSizesFromTheIssueReadTheirOwnTolerances) {
  // 3/8-24 3A: 0.074 mm wide, not the 0.069 of 5/16-24; 3/4-10 has rows of
  // its own although no smaller size has its pitch.
  const ExternalToleranceRow* threeEighths =
      findToleranceRow(unifiedExternalTolerances(), 0.375 * 25.4, 25.4 / 24,
                       kUnifiedExternalPitchTolerance, "3A", kSizes);
  ASSERT_NE(threeEighths, nullptr);
  EXPECT_NEAR(threeEighths->es - threeEighths->ei, 0.074, 1e-9);
  const ExternalToleranceRow* threeQuarters =
      findToleranceRow(unifiedExternalTolerances(), 0.75 * 25.4, 25.4 / 10,
                       kUnifiedExternalPitchTolerance, "2A", kSizes);
  ASSERT_NE(threeQuarters, nullptr);
  EXPECT_LT(threeQuarters->ei, 0.0);
}

TEST(ToleranceTables, ClassOneOnlyForSizesFromAQuarterToFourInches) {
  for (const ExternalToleranceRow& row : unifiedExternalTolerances()) {
    if (row.tolerance_class == "1A" && row.d_min > 1) {
      EXPECT_GE(row.d_min, 6.35 - 0.001);
      EXPECT_LE(row.d_min, 101.6);
    }
  }
  for (const InternalToleranceRow& row : unifiedInternalTolerances()) {
    if (row.tolerance_class == "1B") {
      EXPECT_GE(row.d_min, 6.35);
      EXPECT_LE(row.d_min, 101.6);
    }
  }
}

TEST(ToleranceTables, UnifiedInternalAndExternalTablesCoverTheSameSizesAndPitches) {
  std::set<std::pair<long, long>> external;
  std::set<std::pair<long, long>> internal;
  const auto key = [](double diameter, double pitch) {
    return std::pair<long, long>(std::lround(std::floor(diameter * 1000 + 1e-6)),
                                 std::lround(pitch * 1000));
  };
  for (const ExternalToleranceRow& row : unifiedExternalTolerances()) {
    if (row.d_min > 1) {
      external.insert(key(row.d_min, row.pitch));
    }
  }
  for (const InternalToleranceRow& row : unifiedInternalTolerances()) {
    internal.insert(key(row.d_min, row.pitch));
  }
  EXPECT_EQ(external, internal);
  EXPECT_DOUBLE_EQ(unifiedExternalTolerances().front().d_min, 0.01);
  EXPECT_DOUBLE_EQ(unifiedExternalTolerances().front().pitch, 0.318);
  EXPECT_DOUBLE_EQ(unifiedExternalTolerances()[3].d_min, 1.524);
  EXPECT_DOUBLE_EQ(unifiedInternalTolerances().back().d_min, 152.4);
}

}  // namespace
