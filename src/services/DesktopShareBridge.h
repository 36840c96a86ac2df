// SPDX-License-Identifier: MIT
#pragma once
// The bridge of a platform without Android activities: the share chooser becomes
// the device's share sheet (on the desktop, the clipboard), and what it reports
// goes back to the game as a short note for the player.
#include "platform/devices/Services.h"
#include "services/IntentBridge.h"

namespace tt {

class DesktopShareBridge : public IntentBridge {
 public:
  explicit DesktopShareBridge(ShareSheet& sheet) : sheet_(sheet) {}

 protected:
  BridgeValue StartActivity(const Intent& chooser, const Intent& offered) override;

 private:
  ShareSheet& sheet_;
};

}  // namespace tt
