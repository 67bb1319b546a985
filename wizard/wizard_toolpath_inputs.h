#pragma once
// The parameter derivation as the wizard runs it: its inputs read from the
// window's fields, the selected threadmill, the thread and the cutting data.

#include <string>

#include "toolpath/thread_info_text.h"
#include "toolpath/toolpath_inputs.h"
#include "toolpath/toolpath_parameters.h"
#include "tools/tool_page.h"

// Reads the inputs now. Reading the thread length recomputes the thread and
// shows the length field in the threadmill's unit, as every reader of the
// length does. `postFile` is the configuration kept with the chosen CNC type.
ToolpathInputs readToolpathInputs(const ToolPage& page, const std::string& postFile);

// What the "Thread Info" text prints besides the parameters, for the current job.
ThreadInfoSource readThreadInfoSource(const ToolPage& page);
