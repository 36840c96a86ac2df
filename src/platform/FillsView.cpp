/*
 * Divides the camera's visible area by the object's world scale, so that the sprite, once scaled,
 * matches the view.
 */
#include "platform/FillsView.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"

namespace tt {

void FillsView::Fit() {
  auto* sprite = Object().GetComponent<Sprite>();
  if (!sprite) return;
  const Camera& camera = GetScene().MainCamera();
  const float perUnit = camera.PixelsPerUnit();
  if (perUnit <= 0) return;
  const Vec3 scale = Object().LossyScale();
  if (scale.x == 0 || scale.y == 0) return;
  const Vec2 view{camera.WidthUnits(), static_cast<float>(camera.Screen().height) / perUnit};
  // A view 10 units tall on an object scaled by 2 needs a sprite 5 units tall.
  const Vec2 size{view.x / scale.x, view.y / scale.y};
  if (sprite->size == size) return;
  sprite->size = size;
}

}  // namespace tt
