// SPDX-License-Identifier: MIT
#pragma once
// How to make one named picture: its size in pixels and the painting that fills
// it. The game hands its recipes to the backend, which paints them at start-up.
#include <algorithm>
#include <functional>
#include <string>

#include "platform/paint/Painter.h"

namespace tt {

struct PictureRecipe {
  std::string name;
  int width = 0;
  int height = 0;
  // Corners of this many pixels keep their shape when an interface element
  // stretches the picture (a panel's frame); 0 stretches it whole.
  int slice = 0;
  std::function<void(Painter&)> paint;
  // The picture is painted at width x height times this many pixels, while the
  // painting still sees width x height: a picture drawn smaller than it is
  // designed costs only the pixels it shows.
  float scale = 1;
  // Not on the first screen (the cards, while the menu shows): painted a few
  // at a time in the frames after the first one, so the window opens sooner.
  bool deferred = false;
  // Designed for a screen kDesignHeight pixels tall, where it is drawn at
  // about its painted size: a smaller screen draws it smaller, so it is
  // painted smaller there too (and again when the window grows).
  bool fitsScreen = false;
  static constexpr int kDesignHeight = 1080;

  int PixelWidth() const { return PixelSize(width); }
  int PixelHeight() const { return PixelSize(height); }

 private:
  int PixelSize(int designed) const { return std::max(1, static_cast<int>(designed * scale + 0.5f)); }
};

}  // namespace tt
