// SPDX-License-Identifier: MIT
#pragma once
// The device services the components reach through the scene. Each is a small
// interface with a desktop implementation and a recording fake for tests; the
// application owns them, so they outlive every reload of the scene.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/paint/PictureRecipe.h"

namespace tt {

// Named integers and strings that survive the application.
class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;
  virtual bool HasKey(std::string_view key) const = 0;
  // 0 when the key is missing or holds a string.
  virtual int GetInt(std::string_view key) const = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  // "" when the key is missing or holds an integer.
  virtual std::string GetString(std::string_view key) const = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
};

// Random integers in a half-open range, from one shared generator.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A value in [minInclusive, maxExclusive); minInclusive when the range is empty.
  virtual int Range(int minInclusive, int maxExclusive) = 0;
  // The generator's whole state as text, so that a saved match draws on after a
  // restart exactly as it would have; "" for a source that cannot tell.
  virtual std::string State() const { return {}; }
  // False, and nothing changed, for text that is not a state of this source.
  virtual bool Restore(std::string_view state) {
    (void)state;
    return false;
  }
};

// The developer's diagnostic log: one line per call.
class DiagnosticLog {
 public:
  virtual ~DiagnosticLog() = default;
  virtual void Write(std::string_view line) = 0;
};

class NetworkStatus {
 public:
  virtual ~NetworkStatus() = default;
  virtual bool Reachable() = 0;
};

// Ending the application.
class AppControl {
 public:
  virtual ~AppControl() = default;
  virtual void Quit() = 0;
  virtual bool QuitRequested() const = 0;
};

// Opens a web address in the user's browser; false when nothing opened it.
class WebOpener {
 public:
  virtual ~WebOpener() = default;
  virtual bool Open(std::string_view url) = 0;
};

// Hands a text to whatever the platform offers for sharing it.
// Returns a short message for the player when the platform shows none itself.
class ShareSheet {
 public:
  virtual ~ShareSheet() = default;
  virtual std::string ShareText(std::string_view subject, std::string_view text,
                                std::string_view chooserTitle) = 0;
};

// A full-screen advertising service. Adverts are numbered by the service.
class AdService {
 public:
  virtual ~AdService() = default;
  virtual void Initialize() = 0;
  virtual int CreateInterstitial(std::string_view adUnitId) = 0;
  virtual void Load(int advert) = 0;
  virtual bool IsLoaded(int advert) const = 0;
  virtual void Show(int advert) = 0;
  // True while an advert covers the screen.
  virtual bool Showing() const = 0;
};

// Plays sound clips on numbered sources; a new clip on a source cuts off the old one.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual void Play(std::uint64_t source, std::string_view sourceName, std::string_view clip,
                    bool loop, float volume) = 0;
  virtual void Stop(std::uint64_t source) = 0;
};

// Paints pictures again from new recipes, each replacing the picture of its
// name: a setting that changes how something looks. The old pictures are
// shown until the new ones are ready.
class PictureMaker {
 public:
  virtual ~PictureMaker() = default;
  virtual void Repaint(std::vector<PictureRecipe> recipes) = 0;
};

// Says short sentences, what happens at the table, aloud or to a screen reader.
class Speaker {
 public:
  virtual ~Speaker() = default;
  virtual void Say(std::string_view sentence) = 0;
  // True for a voice the player switches on in the settings; false for one a
  // screen reader listens to, which always hears (a page's live region).
  virtual bool FollowsSetting() const { return true; }
};

// Everything a scene may ask of the device. Pointers are never null.
struct Services {
  PreferenceStore* prefs;
  RandomSource* random;
  DiagnosticLog* log;
  NetworkStatus* network;
  AppControl* app;
  WebOpener* web;
  ShareSheet* share;
  AdService* ads;
  AudioOutput* audio;
  // The backend's own, as the audio is.
  PictureMaker* pictures = nullptr;
  // Null where nothing can speak.
  Speaker* speech = nullptr;
};

}  // namespace tt
