#pragma once
// What the backend sampled for one frame.
#include <string>

#include "platform/Math.h"

namespace tt {

struct InputFrame {
  ScreenSize screen;
  bool touchBegan = false;  // went down in this frame
  bool touchHeld = false;   // is down in this frame, also in the frame it began
  bool touchEnded = false;  // went up in this frame
  Vec2 touchPosition;       // screen pixels, from the top-left corner
  bool backPressed = false;
  std::string typedText;    // printable text typed in this frame
  int backspaces = 0;
  bool enterPressed = false;  // Return or Enter, which confirms the focused field
};

}  // namespace tt
