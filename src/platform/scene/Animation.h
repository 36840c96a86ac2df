// SPDX-License-Identifier: MIT
#pragma once
// Named clips: timed changes of an object's opacity, position, scale or active
// flag, played by name or as the default clip and advanced once per frame.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace tt {

enum class AnimProperty { Opacity, PositionX, PositionY, ScaleX, ScaleY, Active };

struct AnimKey {
  float time;
  float value;
};

struct AnimTrack {
  AnimProperty property;
  std::vector<AnimKey> keys;  // by time; values between keys are interpolated
};

struct AnimClip {
  std::string name;
  float length = 0;  // seconds
  std::vector<AnimTrack> tracks;
};

class Animation : public ComponentOf<Animation> {
 public:
  std::vector<AnimClip> clips;
  std::string defaultClip;
  bool playOnCreate = false;

  // Throws when there is no such clip: clip names are fixed in the scene.
  void Play(std::string_view name);
  void PlayDefault() { Play(defaultClip); }
  bool IsPlaying() const { return playing_ >= 0; }
  // The clip played last, playing or finished; "" before any.
  const std::string& LastPlayed() const { return lastPlayed_; }
  // Framework: moves the playing clip on by the frame's time.
  void Advance(std::int64_t deltaMicros);

 protected:
  void OnCreate() override;

 private:
  void Apply(const AnimClip& clip, float time);
  int playing_ = -1;
  bool fresh_ = false;
  std::int64_t timeMicros_ = 0;
  std::string lastPlayed_;
};

}  // namespace tt
