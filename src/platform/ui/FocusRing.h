// SPDX-License-Identifier: MIT
#pragma once
// Shows where the keys are: a ring round the control that has the key focus,
// or, while no control has it, round the game object the keys have chosen.
// It sits on a canvas of its own, drawn over everything, and takes no touch.
#include <optional>

#include "platform/geometry/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace tt {

class FocusRing : public ComponentOf<FocusRing> {
 public:
  // An image with a UiRect, a child of this component's canvas.
  ObjectRef Ring;
  // How far the ring stands off the edge of what it rings, in reference pixels.
  float margin = 10;

 protected:
  void OnFrame() override;

 private:
  // The rectangle to ring, in screen pixels.
  std::optional<Rect> Target() const;
};

}  // namespace tt
