/*
 * Keeps an interface element over a world object by projecting the target's position to the
 * screen, skipping the work while target, pose version and screen stay the same.
 */
#include "platform/WorldAnchor.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/UiRect.h"

namespace tt {

void WorldAnchor::Follow() {
  const GameObject* anchor = target.Get();
  if (!anchor) return;
  const ScreenSize screen = Object().GetScene().Screen();
  if (screen == placedOn_ && target == placedTarget_ && anchor->PoseVersion() == placedVersion_) return;
  Place(*anchor, screen);
}

void WorldAnchor::Place(const GameObject& anchor, ScreenSize screen) {
  Scene& scene = GetScene();
  const Vec3 at = anchor.Position();
  auto* rect = Object().GetComponent<UiRect>();
  if (!rect) return;
  placedTarget_ = target;
  placedVersion_ = anchor.PoseVersion();
  // The version is already recorded, so a pose change that leaves the position alone costs no
  // projection.
  if (at == placedFor_ && screen == placedOn_) return;
  placedFor_ = at;
  placedOn_ = screen;
  const Vec2 pixel = scene.MainCamera().WorldToScreen({at.x + offset.x, at.y + offset.y});
  const float scale = scene.Ui().ScaleFactor(Object());
  if (scale <= 0) return;
  rect->anchorMin = rect->anchorMax = {0, 0};
  // Flips y to count upward: pixel.y 200 on a screen 1000 high at scale 2 gives 400.
  rect->anchoredPosition = {pixel.x / scale, (static_cast<float>(screen.height) - pixel.y) / scale};
}

}  // namespace tt
