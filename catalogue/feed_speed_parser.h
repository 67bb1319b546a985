#pragma once
// The feed/speed file: a header naming the product series, two lines of
// column captions, then one row per workpiece material with four numbers per
// product series (speed min, speed max, feed min, feed max).

#include <string_view>

#include "catalogue/catalogue_messages.h"
#include "catalogue/tool_record.h"

// Reads the content of a feed/speed file into a fresh table. Materials past
// the 64th and product series past the 32nd are dropped with one message each.
FeedSpeedTable parseFeedSpeedTable(std::string_view content, CatalogueMessages& messages);
