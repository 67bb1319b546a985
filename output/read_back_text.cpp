#include "output/read_back_text.h"

#include <cstdio>

#include "app/placeholder_text.h"

namespace {

std::string millimetres(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", value);
  return text;
}

std::string feed(double mmPerMin) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", mmPerMin);
  return text;
}

std::string feedWarning(const readback::ReadBackReport& report) {
  const std::string line = std::to_string(report.feedLine);
  if (report.feedReadMmPerMin == 0.0) {
    return translatedMessage(
        "Warning: read back, line %1 moves at rapid where the toolpath feeds at "
        "%2 mm/min.",
        {line, feed(report.feedPlannedMmPerMin)});
  }
  if (report.feedPlannedMmPerMin == 0.0) {
    return translatedMessage(
        "Warning: read back, line %1 feeds at %2 mm/min where the toolpath moves "
        "at rapid.",
        {line, feed(report.feedReadMmPerMin)});
  }
  return translatedMessage(
      "Warning: read back, line %1 feeds at %2 mm/min where the toolpath feeds at "
      "%3 mm/min.",
      {line, feed(report.feedReadMmPerMin), feed(report.feedPlannedMmPerMin)});
}

}  // namespace

bool readBackWarns(const readback::ReadBackReport& report) {
  return !report.withinLimit();
}

std::string readBackSummary(const readback::ReadBackReport& report) {
  if (!report.read) {
    return translatedMessage("Warning: the program could not be read back: %1",
                             {report.problem.worded(translatedMessage)});
  }
  if (report.maxDeviationMm > report.limitMm) {
    return translatedMessage(
        "Warning: read back, the program leaves the toolpath by %1 mm at line %2 "
        "(limit %3 mm).",
        {millimetres(report.maxDeviationMm), std::to_string(report.deviationLine),
         millimetres(report.limitMm)});
  }
  if (report.feedLine != 0) {
    return feedWarning(report);
  }
  return translatedMessage("Read back: follows the toolpath within %1 mm",
                           {millimetres(report.maxDeviationMm)});
}
