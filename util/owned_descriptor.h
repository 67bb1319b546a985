#pragma once
// A file descriptor closed when its owner goes, however the function that
// opened it ends.

#include <unistd.h>

namespace util {

class OwnedDescriptor {
 public:
  // Takes the descriptor `open` gave, a negative one included.
  explicit OwnedDescriptor(int fd) : fd_(fd) {}
  ~OwnedDescriptor() {
    if (fd_ >= 0) {
      ::close(fd_);
    }
  }
  OwnedDescriptor(const OwnedDescriptor&) = delete;
  OwnedDescriptor& operator=(const OwnedDescriptor&) = delete;

  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace util
