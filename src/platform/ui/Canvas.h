// SPDX-License-Identifier: MIT
#pragma once
// The root of an interface: laid out in 1920x1080 reference pixels, scaled so the
// whole reference area fits the screen; anchored elements follow the screen's edges.
// On a dense screen too small in points for that, the scale stops at a floor that
// keeps a finger's controls and the text large enough, and the layout has less
// room than the reference: it is then compact, and elements take their
// small-screen places (UiRect::compact).
#include <algorithm>

#include "platform/geometry/Math.h"
#include "platform/scene/Component.h"

namespace tt {

class Canvas : public ComponentOf<Canvas> {
 public:
  // Points for each reference pixel at the least: a 96-pixel button is 48
  // points tall, a 24-pixel text 12 points.
  static constexpr float kMinPointsPerPixel = 0.5f;

  Vec2 referenceSize{1920, 1080};
  int sortOrder = 0;

  // The layout turns compact as soon as the reference layout's smaller
  // controls would come out under a finger's width, a little before the floor
  // holds.
  static constexpr float kTouchPointsPerPixel = 0.55f;

  float ScaleFactor(ScreenSize screen) const { return std::max(FitFactor(screen), Floor(screen)); }
  bool Compact(ScreenSize screen) const {
    return Floor(screen) > 0 && FitFactor(screen) < kTouchPointsPerPixel * screen.pointScale;
  }

 private:
  float FitFactor(ScreenSize screen) const {
    return std::min(screen.width / referenceSize.x, screen.height / referenceSize.y);
  }
  // Only a dense screen has one: a desktop's window of any size is laid out
  // as it always was, however small the user makes it.
  static float Floor(ScreenSize screen) {
    return screen.pointScale > 1 ? kMinPointsPerPixel * screen.pointScale : 0.0f;
  }
};

}  // namespace tt
