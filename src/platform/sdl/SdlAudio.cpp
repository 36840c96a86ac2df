// SPDX-License-Identifier: MIT
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "platform/compat/Threads.h"

namespace tt {

namespace {
// Synthesises named clips from recipes and plays them on mixer channels handed out per source. A
// worker thread makes the clips, or Update makes one per call where there are no threads. Finished
// clips pass through made_ under madeMutex_; Update files them and starts the sources waiting for
// them. Play parks a request whose clip is not ready and asks for it if it is made on demand. Open
// comes before StartMaking, which otherwise does nothing.
constexpr int kRate = 44100;
constexpr int kChannelsAtOnce = 16;
}  // namespace

SdlAudio::~SdlAudio() {
  {
    std::lock_guard lock(demandMutex_);
    // Set under the lock, so the worker cannot miss the wake-up between testing its condition and
    // going to sleep. The join below waits for a clip being made.
    stopping_ = true;
  }
  demandWaiting_.notify_all();
  if (maker_.joinable()) maker_.join();
  mixer_.Close();
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Say(const std::string& line) {
  std::cerr << "tricktable: " << line << '\n';
  if (log_) log_->Write(line);
}

void SdlAudio::Open(std::vector<SoundRecipe> recipes) {
  for (const SoundRecipe& r : recipes) {
    // Names are noted before the device is tried, so Play can report unknown clips even when the
    // game runs silent.
    known_.insert(r.name);
    if (r.onDemand) onDemand_.insert(r.name);
  }
  subsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!subsystem_ || !mixer_.Open(kRate)) {
    Say(std::string("no audio device (") + SDL_GetError() + "); the game runs silent");
    return;
  }
  open_ = true;
  // Owner 0 marks a free channel, so no source may use 0 as its number.
  channelOwners_.assign(static_cast<std::size_t>(mixer_.Grow(kChannelsAtOnce)), 0);
  recipes_ = std::move(recipes);
}

// Takes effect once. The worker reads recipes_ without a lock, so the list must not change
// afterwards.
void SdlAudio::StartMaking() {
  if (!open_ || making_ || recipes_.empty()) return;
  making_ = true;
  if (kHaveThreads) maker_ = std::thread([this] { MakeAll(); });
}

// One clip a frame, between the frames, in the order the thread would make them.
void SdlAudio::MakeNextHere() {
  while (nextHere_ < recipes_.size() && recipes_[nextHere_].onDemand) ++nextHere_;
  if (nextHere_ < recipes_.size()) {
    Make(recipes_[nextHere_++]);
    return;
  }
  if (demanded_.empty()) return;
  const std::string next = demanded_.front();
  demanded_.erase(demanded_.begin());
  for (const SoundRecipe& r : recipes_) {
    if (r.name == next) Make(r);
  }
}

void SdlAudio::MakeAll() {
  for (const SoundRecipe& r : recipes_) {
    if (stopping_) return;
    if (!r.onDemand) Make(r);
  }
  for (;;) {
    std::string next;
    {
      std::unique_lock lock(demandMutex_);
      demandWaiting_.wait(lock, [this] { return stopping_ || finishing_ || !demanded_.empty(); });
      // Stopping drops what is still demanded; finishing ends the thread only once the queue is
      // empty.
      if (stopping_ || demanded_.empty()) return;
      next = demanded_.front();
      demanded_.erase(demanded_.begin());
    }
    for (const SoundRecipe& r : recipes_) {
      if (r.name == next) Make(r);
    }
  }
}

void SdlAudio::Make(const SoundRecipe& recipe) {
  if (!recipe.synthesise) return;
  // Synthesis runs outside the lock, so Update is held up only by the hand-over.
  Clip samples = ToSamples(recipe.synthesise(kRate));
  std::lock_guard lock(madeMutex_);
  made_.emplace_back(recipe.name, std::move(samples));
}

void SdlAudio::Demand(const std::string& clip) {
  // Each on-demand clip is queued at most once; other names are ignored, as they are made without
  // asking.
  if (!onDemand_.count(clip) || !demandedOnce_.insert(clip).second) return;
  {
    std::lock_guard lock(demandMutex_);
    demanded_.push_back(clip);
  }
  demandWaiting_.notify_all();
}

// A music track is seconds of samples: the float ones are let go as soon as
// they are turned into the mixer's, so a track costs little more than itself.
SdlAudio::Clip SdlAudio::ToSamples(std::vector<float> mono) {
  Clip samples(mono.size());
  std::transform(mono.begin(), mono.end(), samples.begin(), [](float s) {
    // Clamping keeps the result within 16 bits: 0.5 gives 16384, and 2.0 gives 32767 like 1.0.
    return static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
  });
  return samples;
}

void SdlAudio::AddClip(const std::string& name, Clip samples) {
  // A clip is made once; one playing is never replaced under the mixer.
  if (samples.empty() || !clips_.emplace(name, std::move(samples)).second) return;
  // Walks a copy, because Start erases from waiting_ and then goes on reading the request.
  for (const auto& [source, request] : std::map(waiting_)) {
    if (request.clip == name) Start(source, request);
  }
}

void SdlAudio::Update() {
  if (making_ && !kHaveThreads) MakeNextHere();
  std::vector<std::pair<std::string, Clip>> made;
  {
    std::lock_guard lock(madeMutex_);
    made.swap(made_);
  }
  for (auto& [name, samples] : made) AddClip(name, std::move(samples));
}

bool SdlAudio::MakingHere() const {
  return making_ && !kHaveThreads && (nextHere_ < recipes_.size() || !demanded_.empty());
}

void SdlAudio::FinishBackgroundWork() {
  // Everything is demanded before finishing_ is set; otherwise the worker could find an empty
  // queue and end too early.
  for (const std::string& clip : onDemand_) Demand(clip);
  {
    std::lock_guard lock(demandMutex_);
    finishing_ = true;
  }
  demandWaiting_.notify_all();
  StartMaking();
  if (maker_.joinable()) maker_.join();
  while (MakingHere()) MakeNextHere();
  Update();
}

int SdlAudio::ChannelFor(std::uint64_t source) {
  if (auto it = channels_.find(source); it != channels_.end()) return it->second;
  // A channel whose source fell silent is taken over before the mixer grows.
  int channel = -1;
  for (std::size_t c = 0; c < channelOwners_.size() && channel < 0; ++c) {
    if (channelOwners_[c] == 0 || !mixer_.Playing(static_cast<int>(c))) channel = static_cast<int>(c);
  }
  if (channel < 0) {
    channel = static_cast<int>(channelOwners_.size());
    // With 16 channels all busy, the new one is number 16 and the mixer is asked for 32.
    channelOwners_.resize(static_cast<std::size_t>(mixer_.Grow(channel + kChannelsAtOnce)), 0);
  }
  // The former owner forgets the channel, or its next Stop would halt the new source's clip.
  if (const std::uint64_t old = channelOwners_[static_cast<std::size_t>(channel)]) channels_.erase(old);
  channelOwners_[static_cast<std::size_t>(channel)] = source;
  channels_[source] = channel;
  return channel;
}

void SdlAudio::Start(std::uint64_t source, const Request& request) {
  waiting_.erase(source);
  const auto clip = clips_.find(request.clip);
  if (clip == clips_.end()) return;
  const Clip& samples = clip->second;
  mixer_.Play(ChannelFor(source), samples.data(), samples.size(), request.loop, request.volume);
}

void SdlAudio::Play(std::uint64_t source, std::string_view, std::string_view clip, bool loop, float volume) {
  const Request request{std::string(clip), loop, volume};
  if (!known_.empty() && !known_.count(request.clip)) {
    if (reported_.insert(request.clip).second && log_) log_->Write("no sound clip named \"" + request.clip + "\"");
    return;
  }
  if (!clips_.count(request.clip)) {
    // The source's previous clip is cut off now, though the new one starts only when it is made.
    if (auto it = channels_.find(source); it != channels_.end()) mixer_.Halt(it->second);
    waiting_[source] = request;
    Demand(request.clip);
    return;
  }
  Start(source, request);
}

void SdlAudio::Stop(std::uint64_t source) {
  // A request still waiting is dropped too, or its clip would start after the stop.
  waiting_.erase(source);
  if (auto it = channels_.find(source); it != channels_.end()) mixer_.Halt(it->second);
}

bool SdlAudio::IsPlaying(std::uint64_t source) const {
  // Looks at the channel alone, so a request waiting for its clip does not count as playing.
  const auto it = channels_.find(source);
  return it != channels_.end() && mixer_.Playing(it->second);
}

int SdlAudio::ChannelOf(std::uint64_t source) const {
  const auto it = channels_.find(source);
  return it == channels_.end() ? -1 : it->second;
}

}  // namespace tt
