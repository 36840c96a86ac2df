// SPDX-License-Identifier: MIT
#include "platform/scene/FillsView.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

namespace tt {

// Keeps a sprite the size of the camera's view, refitting only when an input or the sprite's own
// size has changed. Fit asks StillFits first, then takes FittedSize and records what it was based
// on. The view is divided by the object's world scale: 16 units across at scale 2 need a sprite 8
// wide.
std::optional<Vec2> FillsView::FittedSize() const {
  const Camera& camera = GetScene().MainCamera();
  const float perUnit = camera.PixelsPerUnit();
  if (perUnit <= 0) return std::nullopt;
  const Vec3 scale = Object().LossyScale();
  if (scale.x == 0 || scale.y == 0) return std::nullopt;
  const Vec2 view{camera.WidthUnits(), static_cast<float>(camera.Screen().height) / perUnit};
  return Vec2{view.x / scale.x, view.y / scale.y};
}

bool FillsView::StillFits(const Sprite& sprite) const {
  const Camera& camera = GetScene().MainCamera();
  return fitted_ && fitted_->screen == camera.Screen() && fitted_->area == camera.ShownArea() &&
         fitted_->poseVersion == Object().PoseVersion() && sprite.size == fitted_->size;
}

void FillsView::Fit() {
  auto* sprite = Object().GetComponent<Sprite>();
  if (!sprite || StillFits(*sprite)) return;
  // The pose read here is kept, so that any later change to it, or above it,
  // moves the version on.
  Object().Position();
  const std::optional<Vec2> size = FittedSize();
  if (size && !(sprite->size == *size)) sprite->size = *size;
  const Camera& camera = GetScene().MainCamera();
  // Recorded even when no size could be found, so the next attempt waits until something changes.
  fitted_ = Fitted{camera.Screen(), camera.ShownArea(), Object().PoseVersion(), sprite->size};
}

}  // namespace tt
