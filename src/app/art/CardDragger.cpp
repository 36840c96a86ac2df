// SPDX-License-Identifier: MIT
#include "app/art/CardDragger.h"

#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

namespace tt::art {

// Lets a touch move cards about the table. Each frame OnFrame turns the touch into world
// coordinates, PickUp takes hold of a card on a new touch, and the held card follows until
// release. A held card ends the frame early, so Travel runs only while nothing is held.
void CardDragger::PickUp(GameObject& card, Vec2 touch) {
  held_ = card.Ref();
  const Vec3 at = card.Position();
  // Keeps the card from jumping to the finger: a card at x 2 touched at x 1.5 stores 0.5, which
  // OnFrame adds back.
  grabOffset_ = {at.x - touch.x, at.y - touch.y};
  card.SetLocalScale({kHeldScale, kHeldScale, 1});
  if (auto* sprite = card.GetComponent<Sprite>()) sprite->drawingOrder = ++topOrder_;
}

void CardDragger::Travel() {
  GameObject* card = traveller.Get();
  if (!card) return;
  const auto t = static_cast<float>(GetScene().Now());
  card->SetPosition({5.5f * std::cos(t * 0.8f), 3.2f * std::sin(t * 1.1f), 0});
  card->SetRotation(Quat::FromDegrees(std::fmod(t * 40, 360.0f)));
}

void CardDragger::OnFrame() {
  const Scene& scene = GetScene();
  const InputFrame& input = scene.Input();
  const Vec2 touch = scene.MainCamera().ScreenToWorld(input.touchPosition);
  if (input.touchBegan) {
    if (GameObject* card = scene.TouchRayTest(touch)) PickUp(*card, touch);
  }
  if (GameObject* card = held_.Get()) {
    if (input.touchHeld) card->SetPosition({touch.x + grabOffset_.x, touch.y + grabOffset_.y, 0});
    if (input.touchEnded || !input.touchHeld) {
      card->SetLocalScale({kRestScale, kRestScale, 1});
      held_ = {};
    }
    return;
  }
  if (autoplay) Travel();
}

}  // namespace tt::art
