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
  // Rounded up, so that what falls due is due when the loop wakes.
  SDL_WaitEventTimeout(nullptr, static_cast<int>((micros + 999) / 1000));
}

}  // namespace tt
