// SPDX-License-Identifier: MIT
#pragma once
// Sizes its object's sprite to exactly what the main camera shows, so a
// backdrop covers every screen shape without painting (or keeping a drawn copy
// of) anything off screen.
#include <cstdint>
#include <optional>

#include "platform/geometry/Math.h"
#include "platform/scene/Component.h"

namespace tt {

class Sprite;

class FillsView : public ComponentOf<FillsView> {
 public:
  FillsView() = default;
  // A copy fits its own object afresh.
  FillsView(const FillsView& other) : ComponentOf(other) {}

 protected:
  void OnCreate() override { Fit(); }
  void OnFrame() override { Fit(); }

 private:
  // What a fit was worked out from, and the size it gave.
  struct Fitted {
    ScreenSize screen;
    Vec2 area;
    std::uint64_t poseVersion = 0;
    Vec2 size;
  };

  void Fit();
  // The sprite's size that fills the view; none while the view or the object has no size.
  std::optional<Vec2> FittedSize() const;
  // Nearly every frame neither the screen nor the object's scale has changed
  // since the sprite was fitted, which the pose version tells at once.
  bool StillFits(const Sprite& sprite) const;

  std::optional<Fitted> fitted_;
};

}  // namespace tt
