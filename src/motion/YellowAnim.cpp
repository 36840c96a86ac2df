// SPDX-License-Identifier: MIT
#include "motion/YellowAnim.h"

#include "platform/scene/GameObject.h"

namespace tt {

// Moves its object at most 0.1 per frame, whatever the frame's length, until it reaches the
// resting point.
void YellowAnim::OnFrame() {
  constexpr Vec3 kRestingPoint{7.5f, 1, 0};
  constexpr float kStep = 0.1f;
  GameObject& self = Object();
  self.SetPosition(MoveTowards(self.Position(), kRestingPoint, kStep));
}

}  // namespace tt
