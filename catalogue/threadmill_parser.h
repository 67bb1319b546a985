#pragma once
// The threadmill files: one threadmill per line, columns as the catalogue
// maintainers write them (see ToolRecord for the column of each field).

#include <string>
#include <string_view>

#include "catalogue/catalogue_messages.h"
#include "catalogue/catalogue_text.h"
#include "catalogue/tool_record.h"

// What loading remembers from one threadmill file to the next.
struct ThreadmillLoadState {
  std::string last_reported_product;  // a missing product series is reported once per run
  bool capacity_reported = false;
};

// Reads one threadmill line into a default-made record; false, leaving
// the record as it was, when column 7 (Solid or Indexable) is empty.
bool parseThreadmillLine(const CatalogueFields& fields, ToolRecord& record);

// Appends the threadmills of one file to the table (unsorted). Threadmills of
// a product series the feed/speed table lacks are kept and reported.
void appendThreadmills(std::string_view content, const FeedSpeedTable& feedSpeed, ToolTable& table,
                       ThreadmillLoadState& state, CatalogueMessages& messages);
