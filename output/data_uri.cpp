#include "output/data_uri.h"

#include <cstdint>

namespace {

constexpr std::string_view kBase64Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string base64(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t at = 0;
  for (; at + 3 <= bytes.size(); at += 3) {
    const std::uint32_t group = static_cast<std::uint8_t>(bytes[at]) << 16 |
                                static_cast<std::uint8_t>(bytes[at + 1]) << 8 |
                                static_cast<std::uint8_t>(bytes[at + 2]);
    for (const int shift : {18, 12, 6, 0}) {
      out.push_back(kBase64Alphabet[(group >> shift) & 0x3F]);
    }
  }
  const std::size_t left = bytes.size() - at;
  if (left > 0) {
    std::uint32_t group = static_cast<std::uint8_t>(bytes[at]) << 16;
    if (left == 2) {
      group |= static_cast<std::uint8_t>(bytes[at + 1]) << 8;
    }
    out.push_back(kBase64Alphabet[(group >> 18) & 0x3F]);
    out.push_back(kBase64Alphabet[(group >> 12) & 0x3F]);
    out.push_back(left == 2 ? kBase64Alphabet[(group >> 6) & 0x3F] : '=');
    out.push_back('=');
  }
  return out;
}

}  // namespace

std::string dataUri(std::string_view mediaType, std::string_view bytes) {
  return "data:" + std::string(mediaType) + ";base64," + base64(bytes);
}
