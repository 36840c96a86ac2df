// SPDX-License-Identifier: MIT
#include "platform/sdl/FramePacer.h"

#include <poll.h>

#include <algorithm>
#include <climits>
#include <thread>
#include <utility>

#include <SDL.h>

namespace tt {

std::int64_t FramePacer::Delta() {
  const Clock::time_point now = Clock::now();
  frameStart_ = now;
  if (!started_) {
    started_ = true;
    last_ = now;
    return kFrameMicros;
  }
  const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(now - last_).count();
  last_ = now;
  if (std::exchange(rested_, false)) return std::max<std::int64_t>(micros, 0);
  return std::clamp<std::int64_t>(micros, 0, kMaxDeltaMicros);
}

void FramePacer::Wait() {
  const Clock::time_point due = frameStart_ + std::chrono::microseconds(kFrameMicros);
  if (Clock::now() < due) std::this_thread::sleep_until(due);
}

void FramePacer::Rest(std::int64_t micros, int displayFd) {
  rested_ = true;
  // Not in SDL's own wait: on X11 that wakes itself by sending an event to the
  // window, a fatal X error once the window has been destroyed from outside.
  // It waits on the display's connection instead, or where there is none in
  // short sleeps, looking for input between them.
  constexpr auto kSlice = std::chrono::milliseconds(50);
  const bool forever = micros == kUntilInput;
  const Clock::time_point until = forever ? Clock::time_point::max() : Clock::now() + std::chrono::microseconds(micros);
  for (;;) {
    SDL_PumpEvents();
    const Clock::time_point now = Clock::now();
    if (now >= until || SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return;
    const Clock::duration left = displayFd >= 0 ? until - now : std::min<Clock::duration>(until - now, kSlice);
    if (displayFd >= 0) {
      pollfd display{displayFd, POLLIN, 0};
      // Rounded up, so that what falls due is due when the loop wakes.
      const auto millis = std::chrono::ceil<std::chrono::milliseconds>(left).count();
      ::poll(&display, 1, forever || millis > INT_MAX ? -1 : static_cast<int>(millis));
    } else {
      std::this_thread::sleep_for(left);
    }
  }
}

}  // namespace tt
