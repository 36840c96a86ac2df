// SPDX-License-Identifier: MIT
#pragma once
// Brings the object it sits on to a fixed point of the table and keeps it there.
#include "platform/scene/Component.h"

namespace tt {

class YellowAnim : public ComponentOf<YellowAnim> {
 protected:
  void OnFrame() override;
};

}  // namespace tt
