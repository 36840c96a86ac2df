#pragma once
// A table that shows the game's art: all 52 faces and the three backs on the
// felt, a caption, and any card can be dragged about.
#include "platform/Scene.h"

namespace tt::art {

struct ArtDemoOptions {
  bool autoplay = false;
};

Scene::Builder ArtDemoScene(ArtDemoOptions options = {});

}  // namespace tt::art
