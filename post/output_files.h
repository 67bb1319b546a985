#pragma once

#include <string>

namespace post {

// The log beside the output: the same name with the extension ".LOG".
std::string logPathFor(const std::string& outputPath);

// Writes text to path through a temporary file beside it that replaces path only once
// every byte is written (and, with syncToDisk, on disk), so a failure never leaves a
// partial program under the name the caller waits for, nor destroys a file that was
// there. Throws PostError.
void writeFileAtomically(const std::string& path, const std::string& text, bool syncToDisk);

// The temporary file writeFileAtomically writes before it takes path's name.
std::string temporaryPathFor(const std::string& path);

}  // namespace post
