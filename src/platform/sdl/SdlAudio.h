// SPDX-License-Identifier: MIT
#pragma once
// Sound through SDL's audio device. Every sound source has a channel of its
// own, so a new clip on a source cuts off its old one and sources never cut
// each other off. Without an audio device the game runs silent.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/devices/Services.h"
#include "platform/paint/SoundRecipe.h"
#include "platform/sdl/SdlMixer.h"

namespace tt {

class SdlAudio : public AudioOutput {
 public:
  explicit SdlAudio(DiagnosticLog* log) : log_(log) {}
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Opens the device and keeps the recipes for StartMaking. Plays asked for
  // before a clip is made start once it is.
  void Open(std::vector<SoundRecipe> recipes);
  // Makes the clips on one background thread, in the order they were given.
  // Called once the first frame is up and the pictures are painted, so sound
  // never delays it nor competes with the pictures for the processors or for
  // memory; one clip at a time keeps memory low.
  void StartMaking();
  // Takes the clips finished in the background (without threads, makes the
  // next one here). Call once a frame.
  void Update();
  bool Silent() const { return !open_; }
  // Without threads, clips are still to be made here, one a frame: a loop
  // that rests while the screen is still would leave them unmade.
  bool MakingHere() const;
  bool Ready(const std::string& clip) const { return clips_.count(clip) != 0; }
  // Makes the clips if they were not begun and waits for them (for tests and measurements).
  void FinishBackgroundWork();

  void Play(std::uint64_t source, std::string_view sourceName, std::string_view clip, bool loop,
            float volume) override;
  void Stop(std::uint64_t source) override;
  bool IsPlaying(std::uint64_t source) const;
  int ChannelOf(std::uint64_t source) const;

 private:
  using Clip = std::vector<std::int16_t>;
  struct Request {
    std::string clip;
    bool loop;
    float volume;
  };
  static Clip ToSamples(std::vector<float> mono);
  void AddClip(const std::string& name, Clip samples);
  void MakeAll();
  void Make(const SoundRecipe& recipe);
  void MakeNextHere();
  // Asks the background thread for a clip made on demand, once.
  void Demand(const std::string& clip);
  int ChannelFor(std::uint64_t source);
  void Start(std::uint64_t source, const Request& request);
  void Say(const std::string& line);

  DiagnosticLog* log_;
  bool open_ = false;
  bool subsystem_ = false;
  std::set<std::string> known_;
  // Before the mixer, which goes first and stops playing them.
  std::map<std::string, Clip> clips_;
  SdlMixer mixer_;
  std::vector<SoundRecipe> recipes_;
  std::thread maker_;
  bool making_ = false;
  std::size_t nextHere_ = 0;
  std::atomic<bool> stopping_{false};
  std::set<std::string> onDemand_;
  std::set<std::string> demandedOnce_;
  std::mutex demandMutex_;
  std::condition_variable demandWaiting_;
  std::vector<std::string> demanded_;
  bool finishing_ = false;
  std::mutex madeMutex_;
  std::vector<std::pair<std::string, Clip>> made_;
  std::map<std::uint64_t, Request> waiting_;
  std::map<std::uint64_t, int> channels_;
  std::vector<std::uint64_t> channelOwners_;
  std::set<std::string> reported_;
};

}  // namespace tt
