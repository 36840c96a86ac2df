// SPDX-License-Identifier: MIT
#pragma once
// A bucket of tokens that fills at a steady rate up to its size: a burst is
// allowed, a flood is not.
#include "server/Settings.h"

namespace tt::server {

class RateLimit {
 public:
  RateLimit(double perSecond, double burst) : perSecond_(perSecond), burst_(burst), tokens_(burst) {}
  // Takes one token; false when the bucket is empty.
  bool Take(Millis now);

 private:
  double perSecond_;
  double burst_;
  double tokens_;
  Millis last_ = 0;
};

}  // namespace tt::server
