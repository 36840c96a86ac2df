// SPDX-License-Identifier: MIT
#pragma once
#include "platform/devices/Services.h"

namespace tt {

// The network status for tests: whatever the test says.
class FakeNetwork : public NetworkStatus {
 public:
  explicit FakeNetwork(bool reachable = true) : reachable_(reachable) {}
  bool Reachable() override { return reachable_; }
  void SetReachable(bool reachable) { reachable_ = reachable; }

 private:
  bool reachable_;
};

}  // namespace tt
