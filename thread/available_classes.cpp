#include "thread/available_classes.h"

#include <cmath>

#include "thread/tolerance_tables.h"

namespace {

constexpr double kSameValue = 0.00001;

template <typename Row>
ClassSet classesOfMetricGroup(std::span<const Row> table, double pitch, double diameterMm) {
  ClassSet classes = 0;
  double group = 0;
  for (const Row& row : table) {
    if (!rowServes(row, diameterMm, pitch, kPitchTolerance, DiameterGroups::IsoRanges)) {
      continue;
    }
    if (std::abs(row.d_min - group) >= kSameValue) {
      classes = 0;
      group = row.d_min;
    }
    classes |= classBits(row.tolerance_class);
  }
  return classes;
}

}  // namespace

ClassSet availableClasses(bool metric, bool external, double pitch, double diameterMm) {
  if (!metric) {
    return external ? classBits("1A") | classBits("2A") | classBits("3A")
                    : classBits("1B") | classBits("2B") | classBits("3B");
  }
  return external ? classesOfMetricGroup(metricExternalTolerances(), pitch, diameterMm)
                  : classesOfMetricGroup(metricInternalTolerances(), pitch, diameterMm);
}
