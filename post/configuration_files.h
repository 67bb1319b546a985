#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace post {

// Largest configuration or library file read: a configuration is a few kilobytes, and a
// link to an endless device must not fill the memory.
inline constexpr std::size_t kLargestConfigurationFile = 1024u * 1024u;

// Reads the configuration the caller named. It must be a regular file (a FIFO would block
// the run, a device would never end) of at most kLargestConfigurationFile bytes. Throws
// PostError naming what it could not read.
std::string readConfigurationFile(const std::string& path);

// Reads the library file name lying directly in folder: a regular file opened without
// following a symbolic link, so a configuration cannot reach a file outside its folder
// through a link placed there. Same size bound; throws PostError.
std::string readLibraryFile(const std::filesystem::path& folder, const std::string& name);

}  // namespace post
