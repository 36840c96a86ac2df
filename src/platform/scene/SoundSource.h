// SPDX-License-Identifier: MIT
#pragma once
// Plays one clip at a time: a new clip cuts off the one before. A disabled
// source, or one on an inactive object, is silent and stops what it plays.
#include "platform/scene/Assets.h"
#include "platform/scene/Component.h"

namespace tt {

class SoundSource : public ComponentOf<SoundSource> {
 public:
  SoundClip clip;
  bool loop = false;
  // Starts the clip whenever the source is enabled again (music).
  bool playOnEnable = false;
  float volume = 1;

  void Play();
  void PlayClip(const SoundClip& c) {
    clip = c;
    Play();
  }
  void Stop();

 protected:
  void OnEnabledChanged() override;
  void OnDeactivated() override { Stop(); }
};

}  // namespace tt
