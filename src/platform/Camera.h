#pragma once
// The main camera: orthographic, 10 scene units tall, centred on the origin; its
// width follows the screen's aspect.
#include "platform/Math.h"

namespace tt {

class Camera {
 public:
  static constexpr float kHeightUnits = 10;

  void SetScreen(ScreenSize screen) { screen_ = screen; }
  ScreenSize Screen() const { return screen_; }
  float PixelsPerUnit() const { return static_cast<float>(screen_.height) / kHeightUnits; }
  float WidthUnits() const { return static_cast<float>(screen_.width) / PixelsPerUnit(); }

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
};

}  // namespace tt
