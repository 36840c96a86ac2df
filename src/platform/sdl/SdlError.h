// SPDX-License-Identifier: MIT
#pragma once
// SDL failures that the game cannot work around (no display, no renderer).
#include <stdexcept>
#include <string>

namespace tt {

class SdlError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  // what, followed by SDL's own message.
  static SdlError FromSdl(const std::string& what);
};

}  // namespace tt
