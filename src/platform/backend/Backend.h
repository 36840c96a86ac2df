// SPDX-License-Identifier: MIT
#pragma once
// What a backend gives the frame loop: sampled input, the frame's game time,
// drawing and sound. The headless backend and the SDL2 one implement it.
#include <cstdint>

#include "platform/scene/Input.h"

namespace tt {

class Scene;
class AudioOutput;
class PictureMaker;

class Backend {
 public:
  virtual ~Backend() = default;
  virtual InputFrame PollInput() = 0;
  // The screen's size now, before any input has been sampled.
  virtual ScreenSize Screen() const = 0;
  // Game time since the previous frame.
  virtual std::int64_t FrameDeltaMicros() = 0;
  virtual void Draw(Scene& scene) = 0;
  virtual AudioOutput& Audio() = 0;
  virtual PictureMaker& Pictures() = 0;
  // The window was closed (or, headless, the script asked to stop).
  virtual bool CloseRequested() const = 0;
};

}  // namespace tt
