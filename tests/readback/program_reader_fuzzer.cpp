// Any text given as a posted program: the reader refuses what it cannot read with a
// ProgramError and otherwise compares; nothing else may escape, crash or hang.
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <string_view>
#include <vector>

#include "readback/programmed_move.h"
#include "readback/read_back.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view program(reinterpret_cast<const char*>(data), size);
  static const std::vector<readback::ToolMove> planned = {
      {readback::ToolMove::Kind::Rapid, {0, 0, 5}, {0, 0, -10}, {}, 0, 0, 0},
      {readback::ToolMove::Kind::Arc, {2, 0, -10}, {2, 0, -7}, {}, 4 * std::numbers::pi, 300, 0},
  };
  for (const bool composite : {false, true}) {
    readback::readBack(program, {2.0, composite}, planned);
  }
  return 0;
}
