// SPDX-License-Identifier: MIT
#pragma once
// The main camera: orthographic and centred on the origin. It shows at least
// the area the scene asks for (by default 10 scene units tall and 16:9 wide),
// whole and as large as the screen allows; the screen's shape decides which of
// the two sides has room to spare.
#include "platform/geometry/Math.h"

namespace tt {

class Camera {
 public:
  static constexpr float kHeightUnits = 10;
  static constexpr float kMinWidthUnits = kHeightUnits * 16 / 9;

  void SetScreen(ScreenSize screen) { screen_ = screen; }
  ScreenSize Screen() const { return screen_; }
  // The width and height in scene units that must always be in view.
  void SetShownArea(Vec2 area) { area_ = area; }
  Vec2 ShownArea() const { return area_; }
  float PixelsPerUnit() const {
    // A screen of just the area's shape maps by its height, whatever the
    // rounding of the area's width.
    const double byWidth = static_cast<double>(screen_.width) * area_.y;
    const double byHeight = static_cast<double>(screen_.height) * area_.x;
    if (byWidth < byHeight * (1 - 1e-6)) return static_cast<float>(screen_.width) / area_.x;
    return static_cast<float>(screen_.height) / area_.y;
  }
  float WidthUnits() const { return static_cast<float>(screen_.width) / PixelsPerUnit(); }
  float HeightUnits() const { return static_cast<float>(screen_.height) / PixelsPerUnit(); }

  Vec2 ScreenToWorld(Vec2 pixels) const {
    const float k = PixelsPerUnit();
    return {(pixels.x - screen_.width / 2.0f) / k, (screen_.height / 2.0f - pixels.y) / k};
  }
  Vec2 WorldToScreen(Vec2 world) const {
    const float k = PixelsPerUnit();
    return {screen_.width / 2.0f + world.x * k, screen_.height / 2.0f - world.y * k};
  }

 private:
  ScreenSize screen_;
  Vec2 area_{kMinWidthUnits, kHeightUnits};
};

}  // namespace tt
