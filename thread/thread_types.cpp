#include "thread/thread_types.h"

namespace {

// clang-format off
constexpr ThreadTypeEntry kThreadTypes[] = {
    {0, "M ( Metric )", "M"},
    {1, "M Custom ( Metric )", "MCUSTOM"},
    {2, "U ( Unified )", "U"},
    {3, "Rc ( Internal taper pipe threads )", "Rc"},
    {4, "PT ( Taper pipe threads )", "PT"},
    {5, "NPT ( American Pipe Threads )", "NPT"},
    {6, "NPTF ( American dryseal pipe threads )", "NPTF"},
    {7, "G ( Parallel pipe threads )", "G"},
    {8, "PF ( Parallel pipe threads )", "PF"},
    {9, "PS ( Internal parallel pipe threads )", "PS"},
    {10, "RP ( Internal parallel pipe threads )", "Rp"},
    {11, "R ( External taper pipe threads )", "R"},
};
// clang-format on

}  // namespace

std::span<const ThreadTypeEntry> threadTypes() {
  return kThreadTypes;
}

int threadTypeCode(std::string_view catalogueText) {
  for (const ThreadTypeEntry& type : kThreadTypes) {
    if (type.catalogue_text == catalogueText) {
      return type.code;
    }
  }
  return kThreadTypeMetric;
}

int threadTypeOfChoice(int position) {
  return position >= 0 && position < kThreadTypeCount ? position : kThreadTypeMetric;
}

bool isTolerancedType(int code) {
  return code == kThreadTypeMetric || code == kThreadTypeMetricCustom || code == kThreadTypeUnified;
}

bool measuresPitchInThreadsPerInch(int code) {
  return code != kThreadTypeMetric && code != kThreadTypeMetricCustom;
}

bool isTaperType(int code) {
  return (code >= 3 && code <= 6) || code == 11;
}

bool hasDefaultPipeLength(int code) {
  return code >= 3 && code <= 6;
}
