#include "toolpath/toolpath_result.h"

std::string ToolpathResult::message() const {
  switch (failure) {
    case ToolpathFailure::None:
      return {};
    case ToolpathFailure::MoveRefused:
      return "The toolpath could not be written: a move was refused!";
    case ToolpathFailure::HelixRefused:
      return "The toolpath could not be written: a piece of the helix was refused!";
    case ToolpathFailure::ConeRefused:
      return "The toolpath could not be written: an arc of the taper was refused!";
    case ToolpathFailure::TooManyTurns:
      return "The thread needs more than 1000 helix turns!";
    case ToolpathFailure::NoPathRadius:
      return "The tool centre would run on the thread axis!";
    case ToolpathFailure::EmptyLevel:
      return "A pass has no helix to cut!";
    case ToolpathFailure::NegativeTaper:
      return "The taper narrows the wrong way!";
    case ToolpathFailure::NoPitch:
      return "The threadmill has no pitch!";
    case ToolpathFailure::InvalidToolDiameter:
      return "Invalid tool diameter!";
    case ToolpathFailure::ToolDoesNotFit:
      return "Tool does not fit!";
    case ToolpathFailure::NonFiniteValue:
      return "A coordinate or feed of the toolpath is not a number!";
    case ToolpathFailure::LeadInsideTool:
      return "A lead arc is not larger than the tool radius: choose a smaller threadmill, or "
             "\"No ( Tool Tip )\" for radius compensation!";
  }
  return "Failed to generate toolpath!";
}
