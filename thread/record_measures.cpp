#include "thread/record_measures.h"

#include "catalogue/tool_record.h"
#include "util/units.h"

double numberedSizeInches(int number) {
  const bool sized = (number >= 0 && number <= 6) || number == 8 || number == 10 || number == 12;
  return sized ? 0.060 + 0.013 * number : 0.0;
}

double recordSize(const ToolRecord& record) {
  if (record.metric_size_mm > 0) {
    return record.metric_size_mm;
  }
  if (record.inch_size > 0) {
    return record.inch_size;
  }
  if (record.inch_size_2 > 0) {
    return record.inch_size_2;
  }
  return record.numbered_size >= 0 ? numberedSizeInches(record.numbered_size) : 0.0;
}

double recordDiameterMm(const ToolRecord& record) {
  if (record.metric_size_mm > 0) {
    return record.metric_size_mm;
  }
  if (record.inch_size > 0) {
    return record.inch_size * kMillimetresPerInch;
  }
  if (record.gauge_diameter > 0) {
    return record.gauge_diameter;
  }
  if (record.inch_size_2 > 0) {
    return record.inch_size_2 * kMillimetresPerInch;
  }
  return record.numbered_size >= 0 ? numberedSizeInches(record.numbered_size) * kMillimetresPerInch
                                   : 0.0;
}
