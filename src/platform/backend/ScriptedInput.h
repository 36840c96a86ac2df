// SPDX-License-Identifier: MIT
#pragma once
// Input a program feeds to a backend as if a person gave it: the one touch at
// screen pixels and typed text. The headless backend takes it directly; the
// window backend turns it into the platform's own events, so scripted play
// goes down the same path as a mouse.
#include <string>

#include "platform/geometry/Math.h"
#include "platform/scene/Input.h"

namespace tt {

class ScriptedInput {
 public:
  virtual ~ScriptedInput() = default;
  virtual void TouchDown(Vec2 pixel) = 0;
  virtual void TouchMove(Vec2 pixel) = 0;
  virtual void TouchUp() = 0;
  virtual void TypeText(const std::string& text) = 0;
  virtual void PressKey(Key key) = 0;
  virtual void PressEnter() = 0;
};

}  // namespace tt
