#pragma once
// The "Thread Info" of a job: every derived toolpath number in seven sections,
// translated, for the operator who wants to check what the generator will do.

#include <string>

#include "app/information_table.h"
#include "toolpath/toolpath_parameters.h"

// What the table shows besides the parameters.
struct ThreadInfoSource {
  std::string threadLabel;  // size label of the catalogue record that defines the thread
  std::string toolBodyName;
  std::string toolProductName;
  double toolFlutes = 0.0;
  bool metricTool = true;  // lengths print in the threadmill's unit
};

inline constexpr const char* kThreadInfoTitle = "Thread Info";

InformationTable buildThreadInfo(const ToolpathParameters& params, const ThreadInfoSource& source);
