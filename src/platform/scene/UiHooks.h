// SPDX-License-Identifier: MIT
#pragma once
// What the scene asks of its interface in a frame, without knowing a widget:
// the interface lives above the scene and whoever runs the scene hands it in
// (Application), as the game registers its components with the framework.
#include "platform/geometry/Math.h"
#include "platform/scene/Input.h"

namespace tt {

class GameObject;

class UiHooks {
 public:
  virtual ~UiHooks() = default;
  // Takes this frame's presses before any component runs.
  virtual void HandleInput(const InputFrame& input) = 0;
  // A shown element that takes touches lies under the point, so the touch ray
  // test finds nothing there.
  virtual bool Covers(Vec2 screenPixel) const = 0;
  // The control pressed last.
  virtual GameObject* Selected() const = 0;
  virtual void Reset() = 0;
};

}  // namespace tt
