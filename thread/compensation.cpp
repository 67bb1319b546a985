#include "thread/compensation.h"

#include <cmath>
#include <numbers>

#include "app/control_ids.h"
#include "app/field_reading.h"
#include "app/form_model.h"
#include "catalogue/tool_record.h"
#include "thread/thread_computation.h"
#include "thread/thread_dimensions.h"
#include "thread/thread_types.h"
#include "thread/tolerance_tables.h"

namespace {

constexpr double kSameValue = 0.00001;
constexpr double kDegree = std::numbers::pi / 180.0;
// The tool's contact with the flank is searched over the first 41 degrees of
// its circumference.
constexpr int kContactSearchDegrees = 41;

bool usesToleranceTables(const ToolRecord& tool) {
  const int code = threadTypeCode(tool.thread_type_text);
  return tool.thread_type_text == "M" || code == kThreadTypeMetric || code == kThreadTypeUnified;
}

bool usesMetricTables(const ToolRecord& tool) {
  return tool.thread_type_text == "M" || threadTypeCode(tool.thread_type_text) == kThreadTypeMetric;
}

}  // namespace

double externalRprg(double toolDiameter, double es, double ei, double fitPercent) {
  return (toolDiameter + es - (100.0 - fitPercent) * (es - ei) / 100.0) * 0.5;
}

double internalRprg(const ToolRecord& tool, double pitch, double diameter, double td2,
                    double fitPercent) {
  const double allowance = fitPercent / 100.0 * td2;
  const double toolRadius = tool.dc / 2.0;
  const double flankSlope = std::tan(tool.profile_angle / 2.0 * kDegree);
  // Without a tool diameter or a flank angle the profile meets no flank; the
  // tool then aims at its own radius rather than at a value that is no number.
  if (!(tool.dc > 0) || !(flankSlope > 0)) {
    return toolRadius - allowance * 0.5;
  }
  const double radius = diameter / 2.0;
  const double gap = diameter - tool.dc;

  // Where the tool, tilted by the helix, reaches furthest into the flank.
  double deepest = -10000.0;
  double depths[kContactSearchDegrees + 1] = {};
  for (int i = 1; i <= kContactSearchDegrees; ++i) {
    const double a = i * kDegree;
    const double rise = a * pitch / std::numbers::pi * 0.5;
    const double s = std::sin(a);
    const double b = std::asin(gap / tool.dc * s);
    const double reach = std::sin(std::numbers::pi - a - b) * toolRadius / s;
    const double flank = radius - rise / flankSlope;
    depths[i] = reach - flank;
    if (depths[i] > deepest) {
      deepest = depths[i];
    }
  }
  int contactDegrees = 0;
  for (int i = 1; i <= kContactSearchDegrees; ++i) {
    if (std::abs(depths[i] - deepest) < kSameValue) {
      contactDegrees = i;
      break;
    }
  }

  const double centreOffset = gap / 2.0;
  const double theta = contactDegrees * kDegree;
  const double sideways = std::sin(theta) * centreOffset;
  const double q = std::sqrt(toolRadius * toolRadius - sideways * sideways);
  const double reachedRadius = radius - (std::cos(theta) * centreOffset + q);
  const double contactRise = contactDegrees / 360.0 * pitch;
  const double y = (pitch * 0.25 - (flankSlope * tool.profile_tip + contactRise)) / flankSlope +
                   reachedRadius - (pitch * 0.5 / flankSlope) * 0.375;
  return toolRadius - (allowance * 0.5 + y);
}

double computeRprg(const FormModel& form, const ToolRecord& selected, const ThreadSpec& spec) {
  if (!usesToleranceTables(selected)) {
    return spec.pipe_rprg;
  }
  const bool metric = usesMetricTables(selected);
  const std::string toleranceClass = form.chosenEntryText(ctl::kClass);
  const double pitch = selected.pitchInMm();
  const double diameter = spec.nominal_diameter_mm;
  const DiameterGroups groups = metric ? DiameterGroups::IsoRanges : DiameterGroups::NominalSizes;

  if (!threadIsInternal(form, selected)) {
    const auto table = metric ? metricExternalTolerances() : unifiedExternalTolerances();
    const double tolerance = metric ? kPitchTolerance : kUnifiedExternalPitchTolerance;
    const ExternalToleranceRow* row =
        findToleranceRow(table, diameter, pitch, tolerance, toleranceClass, groups);
    return externalRprg(selected.dc, row != nullptr ? row->es : 0.0, row != nullptr ? row->ei : 0.0,
                        fieldValue(form, ctl::kFitExternal, false, false));
  }
  const auto table = metric ? metricInternalTolerances() : unifiedInternalTolerances();
  const InternalToleranceRow* row =
      findToleranceRow(table, diameter, pitch, kPitchTolerance, toleranceClass, groups);
  // A class without a row aims at the basic size rather than below it.
  const double td2 = row != nullptr ? row->td2 : 0.0;
  return internalRprg(selected, pitch, diameter, td2,
                      fieldValue(form, ctl::kFitInternal, false, false));
}
