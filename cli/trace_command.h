#pragma once
// velk-helicor-cli trace FILE: an NCI file as readable lines, one per record.

#include <filesystem>
#include <ostream>

// Prints every record of the file to `out`. A file that is not a readable
// NCI file of at most kLargestTracedFile bytes, or that is damaged, throws
// CliFailure naming the problem (and, when damaged, its byte offset) after
// the records before it were printed.
int runTraceCommand(const std::filesystem::path& file, std::ostream& out);

// An NCI file of the wizard is a few kilobytes; anything this large is not one.
inline constexpr std::size_t kLargestTracedFile = 256u * 1024u * 1024u;
