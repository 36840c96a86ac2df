// SPDX-License-Identifier: MIT
#pragma once
// A computer seat's three back objects: they fan out around the seat when it
// takes its turn and gather into a stack again.
#include <array>
#include <cstdint>

#include "platform/geometry/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Sequence.h"

namespace tt {

class BotAI;

// A back object that an ease left exactly where it was, the place it was eased
// towards, and its pose version then.
struct BackAtRest {
  ObjectRef back;
  Vec2 at;
  Quat turn;
  std::uint64_t poseVersion = 0;
};

class CardsAnim : public ComponentOf<CardsAnim> {
 public:
  // The "Bot1" seat, whose place the fans follow; set by the scene.
  Ref<BotAI> bai;
  ObjectRef Back1;
  ObjectRef Back2;
  ObjectRef Back3;
  bool DoIt = false;
  bool AnimateNow = false;
  float Xpos = 0;
  float Ypos = 0;

  // Ends the fan 2 seconds later.
  Sequence ChangeAnim();
  // Ends the gathering 2 seconds later.
  Sequence DoingIt();

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  std::array<BackAtRest, 3> rests_;
  // 2 at the fast pace.
  int pace_ = 1;
};

}  // namespace tt
