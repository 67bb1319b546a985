#include "thread/length_text.h"

#include "app/field_reading.h"
#include "app/value_text.h"
#include "util/units.h"

namespace {}

double lengthInToolUnit(const std::string& text, bool metricTool) {
  const std::string plain = eightBitText(text);
  const bool inchMarked =
      plain.find("in") != std::string::npos || plain.find("IN") != std::string::npos;
  const bool mmMarked =
      plain.find("mm") != std::string::npos || plain.find("MM") != std::string::npos;
  const double value = parseValueText(plain, false, false);
  if (inchMarked && metricTool) {
    return value * kMillimetresPerInch;
  }
  if (mmMarked && !metricTool) {
    return value / kMillimetresPerInch;
  }
  return value;
}
