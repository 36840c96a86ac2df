#include "platform/sdl/FramePacer.h"

#include <algorithm>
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

void FramePacer::Rest(std::int64_t micros) {
  rested_ = true;
  // In short sleeps, looking for input between them, rather than in SDL's own
  // wait: on X11 that wakes itself by sending an event to the window, which is
  // a fatal X error once the window has been destroyed from outside.
  constexpr auto kSlice = std::chrono::milliseconds(20);
  const Clock::time_point until = Clock::now() + std::chrono::microseconds(micros);
  for (;;) {
    SDL_PumpEvents();
    const Clock::time_point now = Clock::now();
    if (now >= until || SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return;
    std::this_thread::sleep_for(std::min<Clock::duration>(kSlice, until - now));
  }
}

}  // namespace tt
