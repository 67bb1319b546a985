#include "toolpath/toolpath_result.h"

std::string ToolpathResult::message() const {
  switch (failure) {
    case ToolpathFailure::InvalidToolDiameter:
      return "Invalid tool diameter!";
    case ToolpathFailure::ToolDoesNotFit:
      return "Tool does not fit!";
    case ToolpathFailure::LeadInsideTool:
      return "Radius compensation: a lead arc is not larger than the tool radius. Choose a "
             "smaller threadmill, or \"No ( Tool Tip )\" for radius compensation.";
    default:
      return {};
  }
}
