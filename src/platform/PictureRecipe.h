#pragma once
// How to make one named picture: its size in pixels and the painting that fills
// it. The game hands its recipes to the backend, which paints them at start-up.
#include <functional>
#include <string>

#include "platform/Painter.h"

namespace tt {

struct PictureRecipe {
  std::string name;
  int width = 0;
  int height = 0;
  // Corners of this many pixels keep their shape when an interface element
  // stretches the picture (a panel's frame); 0 stretches it whole.
  int slice = 0;
  std::function<void(Painter&)> paint;
};

}  // namespace tt
