// SPDX-License-Identifier: MIT
#include "platform/ui/FocusRing.h"

#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/UiRect.h"
#include "platform/ui/UiSystem.h"

namespace tt {

// Finds what the keys point at and lays the ring round it afresh on each OnFrame. A control with
// the key focus wins; otherwise the chosen object's sprite is projected through the main camera,
// and with neither the ring is hidden.
std::optional<Rect> FocusRing::Target() const {
  const Scene& scene = GetScene();
  if (const GameObject* control = Ui(scene).KeyFocus()) return Ui(scene).ScreenRect(*control);
  const GameObject* chosen = Ui(scene).WorldFocus();
  const auto* sprite = chosen ? chosen->GetComponent<Sprite>() : nullptr;
  if (!sprite) return std::nullopt;
  const Vec3 at = chosen->Position();
  const Vec3 scale = chosen->LocalScale();
  // The absolute scale keeps the width and height positive for a mirrored sprite.
  const Vec2 half{sprite->size.x * std::fabs(scale.x) / 2, sprite->size.y * std::fabs(scale.y) / 2};
  const Vec2 topLeft = scene.MainCamera().WorldToScreen({at.x - half.x, at.y + half.y});
  const Vec2 bottomRight = scene.MainCamera().WorldToScreen({at.x + half.x, at.y - half.y});
  return Rect{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

void FocusRing::OnFrame() {
  GameObject* ring = Ring.Get();
  if (!ring) return;
  const std::optional<Rect> target = Target();
  ring->SetActive(target.has_value());
  auto* rect = ring->GetComponent<UiRect>();
  if (!target || !rect) return;
  // Anchored at the screen's top-left corner, so the screen rectangle maps straight across.
  const float k = Ui(GetScene()).ScaleFactor(*ring);
  // The scale divides everything below, so it must be above zero.
  if (k <= 0) return;
  rect->anchorMin = rect->anchorMax = {0, 1};
  rect->pivot = {0, 1};
  // Screen y grows downward and anchored y upward, hence the sign. With k 0.5, margin 10 and a
  // target at (100, 50), the ring goes to (190, -90); a width of 200 becomes 420.
  rect->anchoredPosition = {target->x / k - margin, -target->y / k + margin};
  rect->sizeDelta = {target->width / k + 2 * margin, target->height / k + 2 * margin};
}

}  // namespace tt
