#pragma once
// The main camera: orthographic, centred on the origin, 10 scene units tall on
// a 16:9 screen or a wider one, where the width follows the aspect. A narrower
// screen (4:3, a phone held upright) shows the 16:9 width and more height
// instead, so the seats at the table's sides never leave the screen.
#include "platform/Math.h"

namespace tt {

class Camera {
 public:
  static constexpr float kHeightUnits = 10;
  static constexpr float kMinWidthUnits = kHeightUnits * 16 / 9;

  void SetScreen(ScreenSize screen) { screen_ = screen; }
  ScreenSize Screen() const { return screen_; }
  float PixelsPerUnit() const {
    // Compared in whole pixels, so 16:9 itself maps exactly by its height.
    const bool narrow = static_cast<long>(screen_.width) * 9 < static_cast<long>(screen_.height) * 16;
    if (narrow) return static_cast<float>(screen_.width) / kMinWidthUnits;
    return static_cast<float>(screen_.height) / kHeightUnits;
  }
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
