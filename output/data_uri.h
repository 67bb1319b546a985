#pragma once
// Pictures carried inside an HTML page, so that the page shows and prints
// them without fetching anything.

#include <string>
#include <string_view>

// "data:<mediaType>;base64,<the bytes in base64>" (RFC 2397, RFC 4648).
std::string dataUri(std::string_view mediaType, std::string_view bytes);
