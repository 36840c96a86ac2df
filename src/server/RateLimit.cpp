// SPDX-License-Identifier: MIT
#include "server/RateLimit.h"

#include <algorithm>

namespace tt::server {

bool RateLimit::Take(Millis now) {
  // At 4 per second, 500 ms add 2 tokens; a clock that steps back adds none.
  if (now > last_) {
    tokens_ = std::min(burst_, tokens_ + static_cast<double>(now - last_) * perSecond_ / 1000.0);
    last_ = now;
  }
  if (tokens_ < 1) return false;
  tokens_ -= 1;
  return true;
}

}  // namespace tt::server
