#pragma once
// The threads the end-to-end test generates, as the wizard's choices on the command line.

#include <ostream>
#include <string>
#include <vector>

struct ThreadCase {
  std::string name;
  std::vector<std::string> choices;
};

inline void PrintTo(const ThreadCase& c, std::ostream* out) {
  *out << c.name;
}

// Internal and external, both hands, climb and conventional, one and three passes, metric
// and inch output.
std::vector<ThreadCase> continuousCases();
// Multi-row threadmills milling stair-wise.
std::vector<ThreadCase> stairsCases();
// Radius compensation in the control: threads of every kind, the smallest and the largest
// threadmill, each hand and milling direction, one and three passes, mm and inch. The
// choices end with "--comp yes".
std::vector<ThreadCase> compensationCases();
// A Unified thread and taper pipe threads, continuous and stair-wise.
std::vector<ThreadCase> otherStandardCases();
