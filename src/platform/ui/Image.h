// SPDX-License-Identifier: MIT
#pragma once
// Shows one picture, tinted; it takes touches (so nothing under it is touched)
// unless told otherwise or fully transparent.
#include "platform/geometry/Math.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Component.h"

namespace tt {

class Image : public ComponentOf<Image> {
 public:
  Image() = default;
  explicit Image(Picture p, Color c = {1, 1, 1, 1}) : picture(std::move(p)), color(c) {}

  Picture picture;
  Color color;
  bool blocksTouches = true;
};

}  // namespace tt
