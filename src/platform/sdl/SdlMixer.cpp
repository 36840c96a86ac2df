// SPDX-License-Identifier: MIT
#include "platform/sdl/SdlMixer.h"

#include <algorithm>
#include <cmath>

namespace tt {

namespace {
// The audio thread wakes once per call: 2048 samples at 44.1 kHz is 21 wakes a
// second, half of what 1024 costs a still screen, and a tap's click starts
// within 46 ms, which the hand does not notice.
constexpr Uint16 kSamplesPerCall = 2048;

// Holds the audio thread off the channels while they change.
class DeviceLock {
 public:
  explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) {
    if (device_) SDL_LockAudioDevice(device_);
  }
  ~DeviceLock() {
    if (device_) SDL_UnlockAudioDevice(device_);
  }
  DeviceLock(const DeviceLock&) = delete;
  DeviceLock& operator=(const DeviceLock&) = delete;

 private:
  SDL_AudioDeviceID device_;
};
}  // namespace

bool SdlMixer::Open(int rate) {
  Close();
  SDL_AudioSpec want{};
  want.freq = rate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = kSamplesPerCall;
  want.callback = &SdlMixer::Fill;
  want.userdata = this;
  SDL_AudioSpec got{};
  // No changes allowed: SDL converts the one stream for the device, and every
  // clip stays in the format it was made in.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
  if (!device_) return false;
  sum_.assign(std::max(got.samples, kSamplesPerCall), 0);
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlMixer::Close() {
  if (!device_) return;
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  voices_.clear();
}

int SdlMixer::Grow(int channels) {
  const DeviceLock lock(device_);
  if (channels > Channels()) voices_.resize(static_cast<std::size_t>(channels));
  return Channels();
}

void SdlMixer::Play(int channel, const std::int16_t* samples, std::size_t count, bool loop, float volume) {
  if (channel < 0 || channel >= Channels()) return;
  if (!samples || count == 0) return Halt(channel);
  const DeviceLock lock(device_);
  Voice& v = voices_[static_cast<std::size_t>(channel)];
  v = {samples, count, 0, loop, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * kFullVolume))};
}

void SdlMixer::Halt(int channel) {
  if (channel < 0 || channel >= Channels()) return;
  const DeviceLock lock(device_);
  voices_[static_cast<std::size_t>(channel)] = {};
}

bool SdlMixer::Playing(int channel) const {
  if (channel < 0 || channel >= Channels()) return false;
  const DeviceLock lock(device_);
  return voices_[static_cast<std::size_t>(channel)].samples != nullptr;
}

void SdlMixer::Fill(void* mixer, Uint8* stream, int bytes) {
  static_cast<SdlMixer*>(mixer)->Mix(reinterpret_cast<std::int16_t*>(stream),
                                     static_cast<std::size_t>(bytes) / sizeof(std::int16_t));
}

void SdlMixer::Mix(std::int16_t* out, std::size_t count) {
  // Sized when the device opens, for the samples it asks for at a time.
  if (sum_.size() < count) sum_.resize(count);
  std::fill_n(sum_.begin(), count, 0);
  for (Voice& v : voices_) MixVoice(v, sum_.data(), count);
  for (std::size_t i = 0; i < count; ++i) {
    out[i] = static_cast<std::int16_t>(std::clamp<std::int32_t>(sum_[i], INT16_MIN, INT16_MAX));
  }
}

void SdlMixer::MixVoice(Voice& voice, std::int32_t* into, std::size_t count) {
  for (std::size_t i = 0; i < count && voice.samples; ++i) {
    into[i] += voice.samples[voice.at] * voice.volume / kFullVolume;
    if (++voice.at < voice.count) continue;
    if (voice.loop) {
      voice.at = 0;
    } else {
      voice = {};
    }
  }
}

}  // namespace tt
