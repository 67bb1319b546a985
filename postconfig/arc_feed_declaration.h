#pragma once
// How a control takes F on a helix, as its configuration declares it in its
// table `arcs`: `feed = "composite"` for the speed along the helix (X, Y and Z
// together), `feed = "planar"` (or nothing) for the speed in the plane. Read
// as text so that the wizard can read a posted program back the way the
// control runs it.

#include <string_view>

namespace postconfig {

// True when the `arcs = { ... }` table of the text declares
// `feed = "composite"`.
bool declaresCompositeArcFeed(std::string_view configurationText);

}  // namespace postconfig
