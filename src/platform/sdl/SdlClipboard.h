// SPDX-License-Identifier: MIT
#pragma once
// The desktop clipboard through SDL.
#include "platform/devices/Clipboard.h"

namespace tt {

class SdlClipboard : public Clipboard {
 public:
  bool SetText(std::string_view text) override;
};

}  // namespace tt
