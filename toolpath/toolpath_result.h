#pragma once
// How a toolpath run ended.

#include <string>

enum class ToolpathFailure {
  None,
  MoveRefused,          // the sink refused a move or parameter
  HelixRefused,         // the sink refused a piece of the helix
  ConeRefused,          // the sink refused an arc of a conical helix
  TooManyTurns,         // more than 1000 helix turns
  NoPathRadius,         // the programmed path would run on the axis
  EmptyLevel,           // a level without helix length
  NegativeTaper,        // a cone that narrows the wrong way
  NoPitch,              // a threadmill without pitch
  InvalidToolDiameter,  // no positive finish diameter
  ToolDoesNotFit,       // the tool cannot reach or cannot enter the thread
  NonFiniteValue,       // a coordinate or feed that is not a number
  LeadInsideTool,       // an external lead arc no larger than the tool radius: the
                        // control cannot offset it
};

struct ToolpathResult {
  ToolpathFailure failure = ToolpathFailure::None;

  bool succeeded() const { return failure == ToolpathFailure::None; }
  // The English key of the error box text the user sees for this failure;
  // each failure has its own. Empty for success.
  std::string message() const;
};
