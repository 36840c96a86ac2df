// SPDX-License-Identifier: MIT
#pragma once
// Where an interface element lies, in reference pixels of its canvas, anchored
// to its parent's rectangle. Anchors and pivot run from (0, 0) at the bottom
// left to (1, 1) at the top right.
#include <optional>

#include "platform/geometry/Math.h"
#include "platform/scene/Component.h"

namespace tt {

// The geometry of a UiRect alone.
struct UiPlace {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta{100, 100};
};

class UiRect : public ComponentOf<UiRect> {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta{100, 100};
  // Multiplies the opacity of this element and everything under it.
  float alpha = 1;
  // Where the element goes instead while its canvas is compact (a phone).
  std::optional<UiPlace> compact;

  UiPlace Place() const { return {anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta}; }
  // The compact place is the given rect's geometry.
  UiRect& OnSmallScreen(const UiRect& small) {
    compact = small.Place();
    return *this;
  }

  // A fixed-size element whose pivot sits at the anchor point plus offset.
  static UiRect At(Vec2 anchor, Vec2 offset, Vec2 size) {
    UiRect r;
    r.anchorMin = r.anchorMax = anchor;
    r.anchoredPosition = offset;
    r.sizeDelta = size;
    return r;
  }
  // Fills the parent, less the given margin on every side.
  static UiRect Fill(float margin = 0) {
    UiRect r;
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.sizeDelta = {-2 * margin, -2 * margin};
    return r;
  }
};

}  // namespace tt
