// SPDX-License-Identifier: MIT
#pragma once
// The Android bridge for tests: answers as Android does and remembers every
// chooser the game started, with the intent it offered.
#include <vector>

#include "services/IntentBridge.h"

namespace tt {

class RecordingAndroidBridge : public IntentBridge {
 public:
  struct Started {
    Intent chooser;
    Intent offered;
  };
  const std::vector<Started>& StartedActivities() const { return started_; }

 protected:
  BridgeValue StartActivity(const Intent& chooser, const Intent& offered) override {
    started_.push_back({chooser, offered});
    return {};
  }

 private:
  std::vector<Started> started_;
};

}  // namespace tt
