#pragma once
// A toolpath as readable lines, one per record, for the failure output of a test: with
// SCOPED_TRACE(toolpathTrace(params)) a failing check shows the whole path it judged.

#include <sstream>
#include <string>

#include "toolpath/thread_mill_toolpath.h"
#include "toolpath/toolpath_parameters.h"
#include "util/nc_trace_printer.h"

inline std::string toolpathTrace(const ToolpathParameters& params) {
  std::ostringstream text;
  text << "the toolpath:\n";
  util::NCTracePrinter printer(text);
  generateToolpath(params, printer);
  return text.str();
}
