// SPDX-License-Identifier: MIT
#include "platform/ui/WorldAnchor.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/UiRect.h"
#include "platform/ui/UiSystem.h"

namespace tt {

// Moves an interface element so that its pivot stays over a scene object plus an offset. Follow
// compares the screen, the target and its pose version with the last placement, and calls Place
// only when one differs. Place converts the point into canvas units and writes it to the object's
// UiRect.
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
  // The pose version can change while the position does not. Target and version are recorded
  // above, so that Follow does not ask again.
  if (at == placedFor_ && screen == placedOn_) return;
  placedFor_ = at;
  placedOn_ = screen;
  const Vec2 pixel = scene.MainCamera().WorldToScreen({at.x + offset.x, at.y + offset.y});
  const float scale = Ui(scene).ScaleFactor(Object());
  if (scale <= 0) return;
  // Whole on screen, even where the point lies near an edge of a narrow one.
  const Vec2 room{static_cast<float>(screen.width) / scale, static_cast<float>(screen.height) / scale};
  const auto inside = [](float at, float size, float pivot, float length) {
    const float low = size * pivot;
    const float high = length - size * (1 - pivot);
    // For size 100, pivot 0.5 and length 400 the pivot is held within 50 to 350. An element larger
    // than the screen has low above high, which std::clamp does not allow, so it keeps its point.
    return low > high ? at : std::clamp(at, low, high);
  };
  const auto put = [&](Vec2& anchorMin, Vec2& anchorMax, Vec2& position, Vec2 size, Vec2 pivot) {
    anchorMin = anchorMax = {0, 0};
    position = {inside(pixel.x / scale, size.x, pivot.x, room.x), inside(room.y - pixel.y / scale, size.y, pivot.y, room.y)};
  };
  put(rect->anchorMin, rect->anchorMax, rect->anchoredPosition, rect->sizeDelta, rect->pivot);
  if (UiPlace* small = rect->compact ? &*rect->compact : nullptr) {
    put(small->anchorMin, small->anchorMax, small->anchoredPosition, small->sizeDelta, small->pivot);
  }
}

}  // namespace tt
