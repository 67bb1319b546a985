#pragma once
// Numbers, flags and texts written to and read back from the program's own
// binary files (the catalogue cache, the memo of file digests), in native
// byte order: the files never leave the machine that wrote them.

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

class BinaryWriter {
 public:
  void operator()(double value) { raw(value); }
  void operator()(bool value) { raw(static_cast<std::uint8_t>(value)); }
  void operator()(int value) { raw(static_cast<std::int32_t>(value)); }
  void operator()(std::uint64_t value) { raw(value); }
  void operator()(const std::string& text) {
    (*this)(static_cast<std::uint64_t>(text.size()));
    bytes_.append(text);
  }
  template <std::size_t N>
  void operator()(const std::array<bool, N>& flags) {
    for (const bool flag : flags) {
      (*this)(flag);
    }
  }
  void count(std::size_t n) { (*this)(static_cast<std::uint64_t>(n)); }

  const std::string& bytes() const { return bytes_; }

 private:
  template <class T>
  void raw(T value) {
    char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    bytes_.append(bytes, sizeof value);
  }

  std::string bytes_;
};

// Reads what BinaryWriter wrote; any read past the end or any value a writer
// never writes makes the whole read fail.
class BinaryReader {
 public:
  explicit BinaryReader(std::string_view bytes) : rest_(bytes) {}

  void operator()(double& value) { raw(value); }
  void operator()(bool& value) {
    std::uint8_t byte = 0;
    raw(byte);
    ok_ = ok_ && byte <= 1;
    value = byte == 1;
  }
  void operator()(int& value) {
    std::int32_t number = 0;
    raw(number);
    value = number;
  }
  void operator()(std::uint64_t& value) { raw(value); }
  void operator()(std::string& text) {
    const std::size_t length = count(rest_.size());
    text.assign(rest_.substr(0, length));
    rest_.remove_prefix(length);
  }
  template <std::size_t N>
  void operator()(std::array<bool, N>& flags) {
    for (bool& flag : flags) {
      (*this)(flag);
    }
  }
  // A count of at most `most`; 0 once the read has failed.
  std::size_t count(std::size_t most) {
    std::uint64_t n = 0;
    raw(n);
    ok_ = ok_ && n <= most && n <= rest_.size();
    return ok_ ? static_cast<std::size_t>(n) : 0;
  }

  bool readWhole() const { return ok_ && rest_.empty(); }

 private:
  template <class T>
  void raw(T& value) {
    if (!ok_ || rest_.size() < sizeof value) {
      ok_ = false;
      value = T{};
      return;
    }
    std::memcpy(&value, rest_.data(), sizeof value);
    rest_.remove_prefix(sizeof value);
  }

  std::string_view rest_;
  bool ok_ = true;
};
