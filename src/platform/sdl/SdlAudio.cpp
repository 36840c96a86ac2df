#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iostream>

#include "platform/compat/Threads.h"

namespace tt {

namespace {
constexpr int kRate = 44100;
constexpr int kChannelsAtOnce = 16;
}  // namespace

SdlAudio::~SdlAudio() {
  {
    std::lock_guard lock(demandMutex_);
    stopping_ = true;
  }
  demandWaiting_.notify_all();
  if (maker_.joinable()) maker_.join();
  if (open_) {
    Mix_HaltChannel(-1);
    for (auto& [name, clip] : clips_) Mix_FreeChunk(clip->chunk);
    Mix_CloseAudio();
  }
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Say(const std::string& line) {
  std::cerr << "tricktable: " << line << '\n';
  if (log_) log_->Write(line);
}

void SdlAudio::Open(std::vector<SoundRecipe> recipes) {
  for (const SoundRecipe& r : recipes) {
    known_.insert(r.name);
    if (r.onDemand) onDemand_.insert(r.name);
  }
  subsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  // Every clip is mono and nothing is panned, so the mixer works in mono: a
  // clip in memory takes half the bytes, and SDL spreads it over the speakers.
  if (!subsystem_ || Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, 1, 1024) != 0) {
    Say(std::string("no audio device (") + SDL_GetError() + "); the game runs silent");
    return;
  }
  open_ = true;
  Uint16 format = 0;
  Mix_QuerySpec(&device_.rate, &format, &device_.channels);
  device_.format = format;
  channelOwners_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kChannelsAtOnce)), 0);
  recipes_ = std::move(recipes);
}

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
  std::vector<std::uint8_t> bytes = ToDevice(recipe.synthesise(device_.rate), device_);
  std::lock_guard lock(madeMutex_);
  made_.emplace_back(recipe.name, std::move(bytes));
}

void SdlAudio::Demand(const std::string& clip) {
  if (!onDemand_.count(clip) || !demandedOnce_.insert(clip).second) return;
  {
    std::lock_guard lock(demandMutex_);
    demanded_.push_back(clip);
  }
  demandWaiting_.notify_all();
}

// A music track is seconds of samples: the samples are turned into the
// device's format in the one buffer, and the float ones are let go before a
// conversion that needs more room, so a track costs little more than itself.
std::vector<std::uint8_t> SdlAudio::ToDevice(std::vector<float> mono, DeviceFormat device) {
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, device.rate, device.format, static_cast<Uint8>(device.channels),
                        device.rate) < 0) {
    return {};
  }
  const std::size_t inBytes = mono.size() * sizeof(Sint16);
  const std::size_t room = cvt.needed ? inBytes * static_cast<std::size_t>(std::max(cvt.len_mult, 1)) : inBytes;
  std::vector<std::uint8_t> bytes(inBytes);
  for (std::size_t i = 0; i < mono.size(); ++i) {
    const auto sample = static_cast<Sint16>(std::lround(std::clamp(mono[i], -1.0f, 1.0f) * 32767.0f));
    std::memcpy(bytes.data() + i * sizeof(Sint16), &sample, sizeof(Sint16));
  }
  std::vector<float>().swap(mono);
  if (!cvt.needed) return bytes;
  bytes.resize(room);
  cvt.buf = bytes.data();
  cvt.len = static_cast<int>(inBytes);
  if (SDL_ConvertAudio(&cvt) != 0) return {};
  bytes.resize(static_cast<std::size_t>(cvt.len_cvt));
  bytes.shrink_to_fit();
  return bytes;
}

void SdlAudio::AddClip(const std::string& name, std::vector<std::uint8_t> bytes) {
  if (bytes.empty()) return;
  auto clip = std::make_unique<Clip>();
  clip->bytes = std::move(bytes);
  clip->chunk = Mix_QuickLoad_RAW(clip->bytes.data(), static_cast<Uint32>(clip->bytes.size()));
  if (!clip->chunk) return;
  clips_[name] = std::move(clip);
  for (const auto& [source, request] : std::map(waiting_)) {
    if (request.clip == name) Start(source, request);
  }
}

void SdlAudio::Update() {
  if (making_ && !kHaveThreads) MakeNextHere();
  std::vector<std::pair<std::string, std::vector<std::uint8_t>>> made;
  {
    std::lock_guard lock(madeMutex_);
    made.swap(made_);
  }
  for (auto& [name, bytes] : made) AddClip(name, std::move(bytes));
}

void SdlAudio::FinishBackgroundWork() {
  for (const std::string& clip : onDemand_) Demand(clip);
  {
    std::lock_guard lock(demandMutex_);
    finishing_ = true;
  }
  demandWaiting_.notify_all();
  StartMaking();
  if (maker_.joinable()) maker_.join();
  while (making_ && !kHaveThreads && (nextHere_ < recipes_.size() || !demanded_.empty())) MakeNextHere();
  Update();
}

int SdlAudio::ChannelFor(std::uint64_t source) {
  if (auto it = channels_.find(source); it != channels_.end()) return it->second;
  // A channel whose source fell silent is taken over before the mixer grows.
  int channel = -1;
  for (std::size_t c = 0; c < channelOwners_.size() && channel < 0; ++c) {
    if (channelOwners_[c] == 0 || !Mix_Playing(static_cast<int>(c))) channel = static_cast<int>(c);
  }
  if (channel < 0) {
    channel = static_cast<int>(channelOwners_.size());
    channelOwners_.resize(static_cast<std::size_t>(Mix_AllocateChannels(channel + kChannelsAtOnce)), 0);
  }
  if (const std::uint64_t old = channelOwners_[static_cast<std::size_t>(channel)]) channels_.erase(old);
  channelOwners_[static_cast<std::size_t>(channel)] = source;
  channels_[source] = channel;
  return channel;
}

void SdlAudio::Start(std::uint64_t source, const Request& request) {
  waiting_.erase(source);
  const auto clip = clips_.find(request.clip);
  if (clip == clips_.end()) return;
  const int channel = ChannelFor(source);
  Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(request.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  Mix_PlayChannel(channel, clip->second->chunk, request.loop ? -1 : 0);
}

void SdlAudio::Play(std::uint64_t source, std::string_view, std::string_view clip, bool loop, float volume) {
  const Request request{std::string(clip), loop, volume};
  if (!known_.empty() && !known_.count(request.clip)) {
    if (reported_.insert(request.clip).second && log_) log_->Write("no sound clip named \"" + request.clip + "\"");
    return;
  }
  if (!clips_.count(request.clip)) {
    if (auto it = channels_.find(source); it != channels_.end()) Mix_HaltChannel(it->second);
    waiting_[source] = request;
    Demand(request.clip);
    return;
  }
  Start(source, request);
}

void SdlAudio::Stop(std::uint64_t source) {
  waiting_.erase(source);
  if (auto it = channels_.find(source); it != channels_.end() && open_) Mix_HaltChannel(it->second);
}

bool SdlAudio::IsPlaying(std::uint64_t source) const {
  const auto it = channels_.find(source);
  return open_ && it != channels_.end() && Mix_Playing(it->second) != 0;
}

int SdlAudio::ChannelOf(std::uint64_t source) const {
  const auto it = channels_.find(source);
  return it == channels_.end() ? -1 : it->second;
}

}  // namespace tt
