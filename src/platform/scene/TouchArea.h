// SPDX-License-Identifier: MIT
#pragma once
// A box outline found by the touch ray test; it follows its object's position,
// rotation and scale. Disabling the component hides it from the test.
#include "platform/geometry/Math.h"
#include "platform/scene/Component.h"

namespace tt {

class TouchArea : public ComponentOf<TouchArea> {
 public:
  TouchArea() = default;
  explicit TouchArea(Vec2 s) : size(s) {}

  Vec2 size{7, 10};
  Vec2 offset;

  bool Contains(Vec2 worldPoint) const;
};

}  // namespace tt
