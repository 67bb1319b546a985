#include "catalogue/tool_record.h"

#include "app/text_case.h"
#include "util/units.h"

double ToolRecord::pitchInMm() const {
  if (pitch_mm > 0) {
    return pitch_mm;
  }
  if (tpi > 0) {
    return kMillimetresPerInch / tpi;
  }
  return 0;
}

ToolRecord ToolRecord::makeTemplate() {
  ToolRecord t;
  t.pitch_mm = 1;
  t.tpi = 0;
  t.metric_size_mm = 10;
  t.dc = 1;
  t.overall_length = 1;
  t.cut_length = 1;
  t.neck_length = 1;
  t.dim_17 = 1;
  t.profile_tip = 1;
  t.tooth_rows = 1;
  t.flutes = 1;
  t.profile_angle = 0;
  t.is_metric = true;
  t.internal_ok = true;
  t.external_ok = true;
  t.right_ok = true;
  t.left_ok = true;
  t.drill_diameter = 10;
  t.thread_type = 1;  // M Custom
  t.numbered_size = 0;
  t.pitch_value = 1;
  return t;
}

ToolTable::ToolTable() : records{ToolRecord::makeTemplate()} {}

const ToolRecord& ToolTable::at(int index) const {
  return contains(index) ? records[static_cast<std::size_t>(index)] : records.front();
}

int FeedSpeedTable::findProduct(std::string_view name) const {
  if (rows.empty()) {
    return -1;
  }
  for (int j = 0; j < product_count; ++j) {
    if (equalsIgnoringCase(rows.front()[static_cast<std::size_t>(j)].product_name, name)) {
      return j;
    }
  }
  return -1;
}

Catalogue& processCatalogue() {
  // Never destroyed: it lives until the process ends, and freeing thousands
  // of records one by one at exit only delays the end.
  static Catalogue& catalogue = *new Catalogue;
  return catalogue;
}
