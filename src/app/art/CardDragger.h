// SPDX-License-Identifier: MIT
#pragma once
// Lets the player pick up any card on the table and drag it about; it stays
// where it is let go, on top of the others. With autoplay, a card travels
// round the table on its own while nobody touches it.
#include "platform/geometry/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace tt::art {

class CardDragger : public ComponentOf<CardDragger> {
 public:
  static constexpr float kRestScale = 0.16f;
  static constexpr float kHeldScale = 0.22f;

  bool autoplay = false;
  ObjectRef traveller;  // the card autoplay moves

 protected:
  void OnFrame() override;

 private:
  void PickUp(GameObject& card, Vec2 touch);
  void Travel();

  ObjectRef held_;
  Vec2 grabOffset_;
  int topOrder_ = 100;
};

}  // namespace tt::art
