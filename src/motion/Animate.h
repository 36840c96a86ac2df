// SPDX-License-Identifier: MIT
#pragma once
// A card's glide towards its target, at a fixed speed per frame step. The cards
// of the side seats turn to lie sideways on the way.
#include <cstdint>

#include "platform/geometry/Math.h"
#include "platform/scene/Component.h"

namespace tt {

class Animate : public ComponentOf<Animate> {
 public:
  static constexpr float kStep = 0.6f;
  // Within this distance of its target a card is there and moves no more.
  static constexpr float kArrived = 0.01f;

  Vec2 FinalPos;
  // Under the player's finger: pulled back at the normal step whatever the
  // pace, so that a drag feels the same at both paces.
  bool held = false;

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  // Most cards lie still at their targets most of the time: while neither the
  // target nor the card's place has changed since it was found there, the
  // frame step has nothing to work out.
  bool resting_ = false;
  Vec2 restTarget_;
  std::uint64_t restPose_ = 0;
  // 2 at the fast pace: each step goes twice as far and the turn twice as fast.
  float pace_ = 1;
};

}  // namespace tt
