// SPDX-License-Identifier: MIT
#pragma once
// Real time between frames, the wait that holds the loop to 60 frames a second
// when presenting does not (no vsync, or a frame that was not drawn), and the
// rest of a still screen until the next input or the next thing due.
#include <chrono>
#include <cstdint>
#include <limits>

namespace tt {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  // Longer gaps (a stalled or dragged window) count as this much game time, so
  // timed sequences do not jump.
  static constexpr std::int64_t kMaxDeltaMicros = 100000;
  static constexpr std::int64_t kFrameMicros = 16667;
  // A rest with nothing due: until input comes, however long that is.
  static constexpr std::int64_t kUntilInput = std::numeric_limits<std::int64_t>::max();

  // Game time since the previous call.
  std::int64_t Delta();
  // Sleeps until a frame's time has passed since the previous frame began.
  void Wait();
  // Sleeps until an event arrives or the time is up. The frames it stood in
  // for would only have moved the clock on, so the next Delta counts all of it.
  // displayFd, when not -1, is the display server's connection: the rest then
  // wakes the moment input arrives on it. kUntilInput rests until input.
  void Rest(std::int64_t micros, int displayFd);
  // A loop that rested on its own (the browser's): the next Delta counts all of it.
  void Rested() { rested_ = true; }

 private:
  Clock::time_point last_{};
  Clock::time_point frameStart_{};
  bool started_ = false;
  bool rested_ = false;
};

}  // namespace tt
