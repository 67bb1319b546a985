#pragma once

#include <stdexcept>

namespace postconfig {

// A declaration that is there but cannot be understood; the message names it.
class DeclarationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace postconfig
