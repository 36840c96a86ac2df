// SPDX-License-Identifier: MIT
#pragma once
// Builds a real scene on the headless backend with recording fakes for every
// device service, and drives it the way a person would: touches at screen
// positions, taps on controls found where they are drawn, the back key, typing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/backend/Application.h"
#include "platform/fakes/RecordingDevices.h"
#include "platform/headless/HeadlessBackend.h"

namespace tt::test {

struct HarnessOptions {
  int framesPerSecond = 60;
  ScreenSize screen{1920, 1080};
  std::uint64_t seed = 1;
  // A store that outlives the harness, to test what survives a restart.
  PreferenceStore* prefs = nullptr;
  // An advertising service to use instead of the recording one (the ads member).
  AdService* ads = nullptr;
};

// The fakes (prefs, random, log, network, quit, web, share, ads) are public members.
class Harness : public RecordingDevices {
 public:
  explicit Harness(Scene::Builder builder, HarnessOptions options = {});

  Scene& GetScene() { return app_->GetScene(); }
  HeadlessBackend& Backend() { return backend_; }
  PreferenceStore& Prefs() { return *prefsInUse_; }
  double Now() const { return static_cast<double>(backend_.NowMicros()) / 1e6; }

  void Frame() { app_->RunFrame(); }
  void Frames(int count);
  // Runs frames until at least the given game time has passed.
  void Seconds(double seconds);
  // Runs frames until the condition holds; false if it did not within the bound.
  bool Until(const std::function<bool()>& condition, double maxSeconds = 60);

  // Scripted touches; the next frame samples them.
  void TouchDown(Vec2 pixel) { backend_.TouchDown(pixel); }
  void TouchMove(Vec2 pixel) { backend_.TouchMove(pixel); }
  void TouchUp() { backend_.TouchUp(); }
  Vec2 ToScreen(Vec2 world) const;
  // Presses the named control where it is drawn, as a finger would, and lets go.
  // Throws when the control is not shown or something covers it.
  void Tap(std::string_view controlName);
  // Touches the screen at a pixel and lets go a frame later.
  void TapAt(Vec2 pixel);
  void PressBack();
  void Type(std::string_view text);
  void PressEnter();
  // Presses a key and runs the frame that takes it.
  void PressKey(Key key);
  // The name of the control with the key focus, "" for none.
  std::string KeyFocusName();
  // Tabs until the named control has the ring; false when a whole cycle misses it.
  bool TabTo(std::string_view controlName);

  GameObject& Object(std::string_view name) const;
  // Also finds inactive objects (never templates); throws when there is none.
  GameObject& AnyObject(std::string_view name) const;
  bool Shown(std::string_view name) const;
  std::string TextOf(std::string_view name) const;

 private:
  HeadlessBackend backend_;
  PreferenceStore* prefsInUse_;
  std::unique_ptr<Application> app_;
};

}  // namespace tt::test
