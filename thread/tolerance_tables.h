#pragma once
// The four pitch-diameter tolerance tables in millimetres, and the rule by
// which a thread finds its row. Rows are grouped by d_min, the lower bound of
// the diameter range (or the nominal size) they serve; the groups ascend.

#include <span>
#include <string_view>

struct ExternalToleranceRow {
  double d_min;
  double pitch;
  std::string_view tolerance_class;
  double es;  // upper deviation from the basic pitch diameter, 0 or negative
  double ei;  // lower deviation, negative
};

struct InternalToleranceRow {
  double d_min;
  double pitch;
  std::string_view tolerance_class;
  double td2;  // tolerance above the basic pitch diameter
};

std::span<const ExternalToleranceRow> metricExternalTolerances();   // ISO 965-1
std::span<const InternalToleranceRow> metricInternalTolerances();   // ISO 965-1
std::span<const ExternalToleranceRow> unifiedExternalTolerances();  // ASME B1.1
std::span<const InternalToleranceRow> unifiedInternalTolerances();  // ASME B1.1

// The unified external table rounds its pitches to 0.001 mm, so it is searched
// with a wider pitch tolerance than the others.
inline constexpr double kUnifiedExternalPitchTolerance = 0.02;
inline constexpr double kPitchTolerance = 0.01;

// How a table's groups divide the diameters.
enum class DiameterGroups {
  // ISO 965-1: a group serves the diameters over its d_min up to and including
  // the next group's d_min, so a boundary size such as M1.4 belongs to the
  // lower range.
  IsoRanges,
  // ASME B1.1: a group is one nominal size and serves that size and the sizes
  // above it up to the next size.
  NominalSizes,
};

// Diameters computed from inch sizes miss the table's millimetre values by a
// rounding error (0.375 x 25.4 gives 9.524999...); within a thousandth of a
// millimetre two diameters are the same.
inline constexpr double kSameDiameterMm = 0.001;

// Whether a row serves the diameter and pitch: its group takes the diameter
// and its pitch lies within the tolerance.
template <typename Row>
bool rowServes(const Row& row, double diameter, double pitch, double pitchTolerance,
               DiameterGroups groups) {
  const double pitchGap = row.pitch > pitch ? row.pitch - pitch : pitch - row.pitch;
  const bool groupTakes = groups == DiameterGroups::IsoRanges
                              ? diameter > row.d_min + kSameDiameterMm
                              : diameter > row.d_min - kSameDiameterMm;
  return groupTakes && pitchGap < pitchTolerance;
}

// The row of the class for the diameter and pitch: the last that serves them,
// which is the one of the largest group that takes the diameter. Null when
// there is none.
template <typename Row>
const Row* findToleranceRow(std::span<const Row> table, double diameter, double pitch,
                            double pitchTolerance, std::string_view toleranceClass,
                            DiameterGroups groups) {
  const Row* found = nullptr;
  for (const Row& row : table) {
    if (row.tolerance_class == toleranceClass &&
        rowServes(row, diameter, pitch, pitchTolerance, groups)) {
      found = &row;
    }
  }
  return found;
}
