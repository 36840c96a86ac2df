// SPDX-License-Identifier: MIT
#pragma once
// Mixes the clips playing on numbered channels into one mono stream for SDL's
// audio device: a channel plays one clip at a time, at its own volume, once or
// over and over. The game's sounds are made by the program as samples, so a
// mixer of its own is all it needs of a sound library (no decoders, and none
// of the libraries they would load at start-up).
#include <cstddef>
#include <cstdint>
#include <vector>

#include <SDL.h>

namespace tt {

class SdlMixer {
 public:
  SdlMixer() = default;
  ~SdlMixer() { Close(); }
  SdlMixer(const SdlMixer&) = delete;
  SdlMixer& operator=(const SdlMixer&) = delete;

  // 16-bit mono at this rate (SDL converts it for the device); false, with
  // SDL's reason in SDL_GetError, when there is no device.
  bool Open(int rate);
  void Close();
  // Grows to at least this many channels; returns how many there are.
  int Grow(int channels);
  int Channels() const { return static_cast<int>(voices_.size()); }
  // The samples must stay as they are until the channel is halted or the mixer closed.
  void Play(int channel, const std::int16_t* samples, std::size_t count, bool loop, float volume);
  void Halt(int channel);
  bool Playing(int channel) const;
  // The next samples of every channel, summed (SDL's audio thread calls this
  // with the device held; a mixer with no device may be run by hand).
  void Mix(std::int16_t* out, std::size_t count);

 private:
  struct Voice {
    const std::int16_t* samples = nullptr;
    std::size_t count = 0;
    std::size_t at = 0;
    bool loop = false;
    int volume = 0;  // of kFullVolume
  };
  static constexpr int kFullVolume = 128;
  static void Fill(void* mixer, Uint8* stream, int bytes);
  static void MixVoice(Voice& voice, std::int32_t* into, std::size_t count);

  SDL_AudioDeviceID device_ = 0;
  std::vector<Voice> voices_;
  std::vector<std::int32_t> sum_;
};

}  // namespace tt
