#pragma once
// A card's glide towards its target, at a fixed speed per frame step. The cards
// of the side seats turn to lie sideways on the way.
#include "platform/Component.h"
#include "platform/Math.h"

namespace tt {

class Animate : public ComponentOf<Animate> {
 public:
  static constexpr float kStep = 0.6f;

  Vec2 FinalPos;

 protected:
  void OnFrame() override;
};

}  // namespace tt
