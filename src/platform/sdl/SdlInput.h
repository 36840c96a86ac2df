// SPDX-License-Identifier: MIT
#pragma once
// Turns SDL's events into the frame's input. The left mouse button and touch
// fingers drive the one touch. Presses and releases are queued so that each
// frame takes at most one of them: a tap shorter than a frame still gives one
// frame that began and a later one that ended.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "platform/scene/Input.h"

union SDL_Event;

namespace tt {

class SdlInput {
 public:
  // The mouse id of the touches the game posts itself (scripted input).
  static constexpr std::uint32_t ScriptedMouse = 0x7e57;

  // pixelsPerPoint scales mouse positions (window points) to output pixels;
  // exact, when given, is where a posted touch really lies.
  void Handle(const SDL_Event& event, Vec2 pixelsPerPoint, ScreenSize output,
              std::optional<Vec2> exact = std::nullopt);
  InputFrame Sample(ScreenSize screen);

  // The platform's key for one of the game's, for posting it.
  struct KeyCode {
    int scancode;
    bool shift;
  };
  static KeyCode CodeOf(Key key);
  bool TouchIsDown() const { return down_; }

 private:
  enum class Kind { Move, Down, Up };
  struct Change {
    Kind kind;
    Vec2 position;
  };
  void Queue(Kind kind, Vec2 position);
  void HandleFinger(const SDL_Event& event, ScreenSize output);
  void HandleKey(const SDL_Event& event);

  std::deque<Change> changes_;
  bool down_ = false;        // as sampled by the frames so far
  bool queuedDown_ = false;  // as it will be once the queue is taken
  std::int64_t finger_ = -1;  // the finger that drives the touch, if any
  Vec2 position_;
  bool back_ = false;
  bool enter_ = false;
  std::string typed_;
  std::vector<Key> keys_;
  int backspaces_ = 0;
};

}  // namespace tt
