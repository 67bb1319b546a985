#pragma once
// Catalogue work on a thread of its own, for files large enough to pay for it.

#include <cstddef>
#include <future>
#include <utility>

// Below this many bytes a thread takes longer to start than the work it would
// take over.
inline constexpr std::size_t kWorthAThreadBytes = 256 << 10;

// Starts the work on a thread of its own when it concerns more than
// kWorthAThreadBytes; otherwise, or when no thread can be started, get() on
// the result does it where it is asked for.
template <class Work>
auto startBeside(std::size_t bytes, Work work) {
  return std::async(bytes > kWorthAThreadBytes ? std::launch::async | std::launch::deferred
                                               : std::launch::deferred,
                    std::move(work));
}
