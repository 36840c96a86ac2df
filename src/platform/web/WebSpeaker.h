// SPDX-License-Identifier: MIT
#pragma once
// The table's sentences for the page's live region, which a screen reader
// reads out as they come.
#include <string_view>

#include "platform/devices/Services.h"

namespace tt {

class WebSpeaker : public Speaker {
 public:
  void Say(std::string_view sentence) override;
  bool FollowsSetting() const override { return false; }
};

}  // namespace tt
