#pragma once
// When a control writes the offset numbers of the Format Output page into its program:
// H, the register of the tool's length, and D, the register of its radius. Each is
// declared on a line of its own:
//   lengthOffsetNumber = "always"              -- or "never"
//   diameterOffsetNumber = "with compensation" -- or "always", "never"
// A configuration without a declaration uses them as FANUC does: H with every tool, D
// only under radius compensation. Read as text, so that the wizard can leave the fields a
// control ignores disabled before anything is generated.

#include <string_view>

namespace postconfig {

enum class OffsetNumberUse {
  Always,            // with every tool
  WithCompensation,  // only while the control offsets the tool's radius
  Never,             // the control takes the value from elsewhere, or has no use for it
};

struct OffsetNumberUses {
  OffsetNumberUse length = OffsetNumberUse::Always;
  OffsetNumberUse diameter = OffsetNumberUse::WithCompensation;
};

// Throws DeclarationError for a value that is none of those above.
OffsetNumberUses readOffsetNumberUses(std::string_view configurationText);

}  // namespace postconfig
