// SPDX-License-Identifier: MIT
#pragma once
// A picture drawn in the scene at its object's place. At scale 1 a card is 7 x 10
// units. Of overlapping sprites the higher order is drawn on top; equal orders
// by creation.
#include "platform/geometry/Math.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Component.h"

namespace tt {

class Sprite : public ComponentOf<Sprite> {
 public:
  Sprite() = default;
  Sprite(Picture p, Vec2 s, int order) : picture(std::move(p)), size(s), drawingOrder(order) {}

  Picture picture;
  Vec2 size{7, 10};
  int drawingOrder = 0;
  Color color;
  bool dimmed = false;  // drawn darker: a card that may not be played
};

}  // namespace tt
