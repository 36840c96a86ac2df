// SPDX-License-Identifier: MIT
#include "platform/scene/SoundSource.h"

#include "platform/devices/Services.h"
#include "platform/scene/GameObject.h"

namespace tt {

// Hands the clip to the device's audio output under the component's serial, so Stop addresses the
// same source; disabling the component stops it, enabling may restart it.
void SoundSource::Play() {
  if (!Enabled() || !Object().ActiveInHierarchy() || clip.Empty()) return;
  Device().audio->Play(Serial(), Object().Name(), clip.name, loop, volume);
}

void SoundSource::Stop() {
  if (AudioOutput* audio = Device().audio) audio->Stop(Serial());
}

void SoundSource::OnEnabledChanged() {
  if (!Enabled()) {
    Stop();
  } else if (playOnEnable) {
    Play();
  }
}

}  // namespace tt
