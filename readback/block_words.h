#pragma once
// The words of one line of an ISO-family program (FANUC style and its
// relatives, SINUMERIK's TURN= and keywords), comments taken out.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace readback {

struct BlockWord {
  std::string address;  // upper case: "G", "X", "TURN", "CFTCP"
  std::optional<double> value;
};

// The words of `line` (1 = first, for messages); throws ProgramError for a
// word that is not an address followed by a number, or an unclosed comment.
std::vector<BlockWord> blockWords(std::string_view text, int line);

}  // namespace readback
