#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "util/seek_origin.h"

// Descriptor-level helpers shared by the handle and file streams.
namespace util::os_file {

enum class Access { Read, Write };

// Write access creates or truncates the file; read access requires it to exist. Gives the
// descriptor, or the negated error number.
int open(const std::filesystem::path& name, Access access);

// Throws EndOfStreamException for a broken pipe, IOException with the error number otherwise.
[[noreturn]] void throwError(int error);

// Writes all of `content`, again after an interrupted or partial write; false on an OS error
// (errno tells which).
bool writeAll(int descriptor, std::string_view content);

// Moves the file pointer; throws on a closed descriptor or an OS error.
std::int64_t seek(int descriptor, std::int64_t offset, SeekOrigin origin);

}  // namespace util::os_file
