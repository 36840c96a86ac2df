#pragma once
// The root of an interface: laid out in 1920x1080 reference pixels, scaled so the
// whole reference area fits the screen; anchored elements follow the screen's edges.
#include <algorithm>

#include "platform/Component.h"
#include "platform/Math.h"

namespace tt {

class Canvas : public ComponentOf<Canvas> {
 public:
  Vec2 referenceSize{1920, 1080};
  int sortOrder = 0;

  float ScaleFactor(ScreenSize screen) const {
    return std::min(screen.width / referenceSize.x, screen.height / referenceSize.y);
  }
};

}  // namespace tt
