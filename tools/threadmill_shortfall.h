#pragma once
// Why the threadmill list stays empty, and what the user can change: one line
// for the list area and the message of "Next >".

#include <string>

#include "tools/threadmill_filter.h"

struct ShortfallContext {
  double thread_length_mm = 0;  // the length typed on the first page
};

// The reason is that of the threadmill that passed the most checks: changing
// what it fails on would list it. Translated, in the current language.
std::string emptyListReason(const ToolTable& tools, const ThreadmillRequest& request,
                            const ShortfallContext& context);
