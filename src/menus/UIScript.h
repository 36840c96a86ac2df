#pragma once
// The menu's buttons and dialogs, the back key, the audio switches, names, the
// records view and the bid slider's display.
#include <vector>

#include "platform/Assets.h"
#include "platform/Component.h"

namespace tt {

class UIScript : public ComponentOf<UIScript> {
 public:
  // 0 tap, 1 second click, 3 credits; 2 is not played.
  std::vector<SoundClip> ButtonSounds;
};

}  // namespace tt
