// SPDX-License-Identifier: MIT
#pragma once
// Keeps an interface element over a point that moves with a scene object, so a
// seat's labels stay beside the seat whatever the screen's shape and wherever
// the seat slides, and kept whole on the screen. The element's parent must
// cover the whole screen.
#include <cstdint>

#include "platform/geometry/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace tt {

class WorldAnchor : public ComponentOf<WorldAnchor> {
 public:
  WorldAnchor() = default;
  WorldAnchor(ObjectRef t, Vec2 o) : target(t), offset(o) {}

  ObjectRef target;
  // Scene units from the target's position to the element's pivot.
  Vec2 offset;

 protected:
  void OnCreate() override { Follow(); }
  void OnFrame() override { Follow(); }

 private:
  void Follow();
  // Kept out of the frame step, which most frames finds nothing to do.
  [[gnu::noinline]] void Place(const GameObject& anchor, ScreenSize screen);

  // What the element was last placed for; most frames nothing has moved, which
  // the target's pose version tells without working out where it is.
  Vec3 placedFor_;
  ScreenSize placedOn_;
  ObjectRef placedTarget_;
  std::uint64_t placedVersion_ = 0;
};

}  // namespace tt
