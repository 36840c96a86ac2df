// SPDX-License-Identifier: MIT
#include "platform/scene/TouchArea.h"

#include <cmath>

#include "platform/scene/GameObject.h"

namespace tt {

// Tests a point by turning it back into the box's own axes and comparing it with the scaled half
// extents, edges included.
bool TouchArea::Contains(Vec2 worldPoint) const {
  const GameObject& o = Object();
  const Vec3 position = o.Position();
  const Vec3 scale = o.LossyScale();
  const Vec2 local =
      o.Rotation().Inverse().Rotate({worldPoint.x - position.x, worldPoint.y - position.y});
  // A mirrored object still gets a positive extent: width 7 at scale -2 gives 7.
  const float halfWidth = std::fabs(size.x * scale.x) / 2;
  const float halfHeight = std::fabs(size.y * scale.y) / 2;
  return std::fabs(local.x - offset.x * scale.x) <= halfWidth &&
         std::fabs(local.y - offset.y * scale.y) <= halfHeight;
}

}  // namespace tt
