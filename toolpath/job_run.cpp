#include "toolpath/job_run.h"

#include "util/nc_section.h"
#include "util/nc_tool.h"

namespace {

constexpr int kThreadmillToolType = 5;

NCTool toolDefinition(const ToolpathParameters& parameters) {
  NCTool tool;
  tool.type = kThreadmillToolType;
  tool.metric = 1;
  tool.fluteLength = parameters.fluteLength;
  tool.diameter = parameters.toolCompDiameter;
  tool.spindleSpeed = parameters.spindleSpeed;
  tool.toolNumber = parameters.toolNumber;
  tool.diameterOffset = parameters.diameterOffset;
  tool.lengthOffset = parameters.lengthOffset;
  return tool;
}

}  // namespace

bool runJobInto(util::NCStream& sink, const ToolpathParameters& parameters,
                const ToolpathEmitter& emitToolpath) {
  NCSection section;
  section.optionC = 1;
  // A sink that refuses a record has not written it: nothing after it may
  // pretend the stream is whole.
  return sink.beginStream() && sink.defineSection(section) &&
         sink.defineTool(toolDefinition(parameters)) && sink.beginSection() &&
         emitToolpath(parameters, sink) && sink.endSection() && sink.endStream();
}
