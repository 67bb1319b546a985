#pragma once
// One run of a job into a sink, as every generation makes it: the stream, its
// one section and the threadmill, then the toolpath's moves.

#include <functional>

#include "toolpath/toolpath_parameters.h"
#include "util/nc_stream.h"

using ToolpathEmitter = std::function<bool(const ToolpathParameters&, util::NCStream&)>;

// False when the sink refused a record or the toolpath failed; the section and
// the stream are then left open.
bool runJobInto(util::NCStream& sink, const ToolpathParameters& parameters,
                const ToolpathEmitter& emitToolpath);
