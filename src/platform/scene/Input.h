// SPDX-License-Identifier: MIT
#pragma once
// What the backend sampled for one frame.
#include <string>
#include <vector>

#include "platform/geometry/Math.h"

namespace tt {

// The keys that move through the game without a pointer. Enter, Escape (the
// back key) and typed text have fields of their own.
enum class Key { Tab, BackTab, Left, Right, Up, Down, Space, L, Digit0, Digit1, Digit2, Digit3, Digit4, Digit5,
                 Digit6, Digit7, Digit8, Digit9 };

inline Key DigitKey(int digit) { return static_cast<Key>(static_cast<int>(Key::Digit0) + digit); }
// The digit of a digit key, or -1.
inline int KeyDigit(Key key) {
  const int d = static_cast<int>(key) - static_cast<int>(Key::Digit0);
  return d >= 0 && d <= 9 ? d : -1;
}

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
  std::vector<Key> keys;      // pressed in this frame (held arrows repeat), in order
};

}  // namespace tt
