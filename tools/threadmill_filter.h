#pragma once
// Which catalogue threadmills the threadmill list offers for a thread, and in
// which order.

#include <vector>

#include "catalogue/tool_record.h"

struct ThreadmillRequest {
  int region = 0;       // 0 all, 1 to 4 the regions of the catalogue's availability columns
  int thread_type = 0;  // M Custom asks for metric threadmills
  double pitch = 0;     // as the pitch list shows it: millimetres or threads per inch
  bool external = false;
  bool left_hand = false;
  double diameter = 0;         // nominal size in the unit of the size list
  double required_length = 0;  // millimetres the usable length must exceed
  // Millimetres; an internal thread's threadmill must be narrower to enter
  // the hole. 0 sets no limit.
  double drill_hole = 0;
};

// The first reason a threadmill does not fit, in the order the checks are
// made; a list that stays empty is explained by the threadmill that came
// furthest.
enum class ThreadmillMisfit {
  TypeOrPitch,  // another thread type or pitch
  Side,         // does not cut internal (or external) threads
  Hand,         // does not cut this hand
  Size,         // made for larger threads than this one
  DrillHole,    // too wide for the drill hole
  Reach,        // reaches no deeper than the thread needs
  Region,       // not offered in the chosen region
  None,         // fits
};

ThreadmillMisfit misfitOf(const ToolRecord& r, const ThreadmillRequest& request);

// The length a threadmill reaches in millimetres, 0 when the catalogue gives none.
double usableLength(const ToolRecord& r);

// Catalogue indices of the fitting threadmills: one of those that look alike
// (the same EDP number, insert and body; the first in table order), ordered
// by cutting diameter, largest first.
std::vector<int> listedThreadmills(const ToolTable& tools, const ThreadmillRequest& request);
