// SPDX-License-Identifier: MIT
#include "platform/headless/HeadlessBackend.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace tt {

// Runs a backend with no window: time advances by computed steps, input comes from calls that set
// pending state, and sounds and pictures end up in lists. PollInput hands over the pending input
// and clears it, while FrameDeltaMicros moves the clock by one frame. Play stamps each sound with
// that clock.
HeadlessBackend::HeadlessBackend(int framesPerSecond, ScreenSize screen) : screen_(screen) {
  SetRate(framesPerSecond);
}

void HeadlessBackend::SetFramesPerSecond(int framesPerSecond) {
  // Comes first because it throws on a bad rate, which must leave the clock untouched. The old
  // remainder is dropped below, as it was counted against the old rate.
  SetRate(framesPerSecond);
  baseMicros_ = NowMicros();
  sinceBaseMicros_ = 0;
  remainderSinceBase_ = 0;
}

void HeadlessBackend::SetRate(int framesPerSecond) {
  if (framesPerSecond <= 0) throw std::invalid_argument("frames per second must be positive");
  framesPerSecond_ = framesPerSecond;
  // At 60 frames a second the step is 16666 with remainder 40, since 60 * 16666 = 999960.
  stepMicros_ = 1000000 / framesPerSecond;
  stepRemainder_ = 1000000 % framesPerSecond;
}

void HeadlessBackend::TouchDown(Vec2 pixel) {
  position_ = pixel;
  // A second press without a release only moves the touch; it does not begin a new one.
  if (down_) return;
  down_ = true;
  beganPending_ = true;
}

void HeadlessBackend::TouchMove(Vec2 pixel) { position_ = pixel; }

void HeadlessBackend::TouchUp() {
  if (!down_) return;
  down_ = false;
  endedPending_ = true;
}

InputFrame HeadlessBackend::PollInput() {
  InputFrame in;
  in.screen = screen_;
  in.touchBegan = beganPending_;
  // A press and release between two polls gives began and ended together, with held false.
  in.touchHeld = down_;
  in.touchEnded = endedPending_;
  in.touchPosition = position_;
  in.backPressed = backPending_;
  in.typedText = std::move(typedPending_);
  in.backspaces = backspacesPending_;
  in.enterPressed = std::exchange(enterPending_, false);
  in.keys = std::exchange(keysPending_, {});
  beganPending_ = endedPending_ = backPending_ = false;
  // A moved-from string has an unspecified value, so it is emptied explicitly.
  typedPending_.clear();
  backspacesPending_ = 0;
  return in;
}

std::int64_t HeadlessBackend::FrameDeltaMicros() {
  std::int64_t delta = stepMicros_;
  remainderSinceBase_ += stepRemainder_;
  // At 60 frames a second the deltas run 16666, 16667, 16667, so three frames take exactly 50000.
  if (remainderSinceBase_ >= framesPerSecond_) {
    remainderSinceBase_ -= framesPerSecond_;
    ++delta;
  }
  sinceBaseMicros_ += delta;
  return delta;
}

void HeadlessBackend::Play(std::uint64_t source, std::string_view sourceName,
                           std::string_view clip, bool loop, float) {
  plays_.push_back({std::string(sourceName), std::string(clip), loop, NowMicros()});
  // Keyed by source id, so a new clip replaces the old one; even a clip that does not loop stays
  // listed until Stop.
  playing_[source] = {std::string(sourceName), std::string(clip)};
}

void HeadlessBackend::Repaint(std::vector<PictureRecipe> recipes) {
  for (PictureRecipe& r : recipes) repainted_.push_back(std::move(r));
}

void HeadlessBackend::Stop(std::uint64_t source) { playing_.erase(source); }

std::vector<std::string> HeadlessBackend::ClipsOn(const std::string& source) const {
  std::vector<std::string> clips;
  for (const auto& p : plays_) {
    if (p.source == source) clips.push_back(p.clip);
  }
  return clips;
}

std::size_t HeadlessBackend::PlayingOn(const std::string& source) const {
  return static_cast<std::size_t>(
      std::count_if(playing_.begin(), playing_.end(), [&](const auto& entry) { return entry.second.first == source; }));
}

std::string HeadlessBackend::Playing(const std::string& source) const {
  for (const auto& [id, entry] : playing_) {
    if (entry.first == source) return entry.second;
  }
  return "";
}

}  // namespace tt
