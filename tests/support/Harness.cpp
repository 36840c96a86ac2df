// SPDX-License-Identifier: MIT
#include "support/Harness.h"

#include <stdexcept>
#include <string>

#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace tt::test {

// Runs an Application on the headless backend and turns a person's actions into backend input
// followed by frames. Game time is read from the backend, and the waiting methods run frames until
// it has moved far enough. Stores or ad services given in the options replace the recording ones
// and must outlive the harness. Named lookups go to the current scene each time, so they hold
// after a reload.
Harness::Harness(Scene::Builder builder, HarnessOptions options)
    : backend_(options.framesPerSecond, options.screen), prefsInUse_(options.prefs ? options.prefs : &prefs) {
  random = RecordingRandom(options.seed);
  Services services = All();
  services.prefs = prefsInUse_;
  if (options.ads) services.ads = options.ads;
  app_ = std::make_unique<Application>(backend_, services, std::move(builder));
}

void Harness::Frames(int count) {
  for (int i = 0; i < count; ++i) Frame();
}

void Harness::Seconds(double seconds) {
  // Adding 0.5 rounds to the nearest microsecond: a sixtieth of a second is 16666.67 and becomes
  // 16667, not 16666. Whole frames are run, so the clock may end a little past the target.
  const std::int64_t until = backend_.NowMicros() + static_cast<std::int64_t>(seconds * 1e6 + 0.5);
  while (backend_.NowMicros() < until) Frame();
}

bool Harness::Until(const std::function<bool()>& condition, double maxSeconds) {
  const std::int64_t until = backend_.NowMicros() + static_cast<std::int64_t>(maxSeconds * 1e6);
  // The condition is tested before the clock, so one that already holds runs no frame, and one met
  // by the last frame still counts.
  while (!condition()) {
    if (backend_.NowMicros() >= until) return false;
    Frame();
  }
  return true;
}

Vec2 Harness::ToScreen(Vec2 world) const { return app_->GetScene().MainCamera().WorldToScreen(world); }

// A touch often lands on a child, such as a button's label, so the climb through the parents
// accepts the control itself or anything inside it. A null hit gives false.
static bool IsUnder(const GameObject* hit, const GameObject& control) {
  for (const GameObject* o = hit; o; o = o->Parent()) {
    if (o == &control) return true;
  }
  return false;
}

void Harness::Tap(std::string_view controlName) {
  GameObject& control = Object(controlName);
  Frame();  // lay out against the current screen before measuring
  const Vec2 centre = Ui(GetScene()).ScreenRect(control).Centre();
  const GameObject* hit = Ui(GetScene()).HitTest(centre);
  if (!IsUnder(hit, control)) {
    throw std::runtime_error("cannot tap \"" + std::string(controlName) + "\": " +
                             (hit ? "\"" + hit->Name() + "\" covers it" : "nothing takes touches there"));
  }
  TapAt(centre);
}

// Down and up each get a frame, since input is sampled once a frame. Tap therefore runs three
// frames in all, counting its layout frame.
void Harness::TapAt(Vec2 pixel) {
  backend_.TouchDown(pixel);
  Frame();
  backend_.TouchUp();
  Frame();
}

void Harness::PressBack() {
  backend_.PressBack();
  Frame();
}

void Harness::Type(std::string_view text) {
  backend_.TypeText(std::string(text));
  Frame();
}

void Harness::PressEnter() {
  backend_.PressEnter();
  Frame();
}

void Harness::PressKey(Key key) {
  backend_.PressKey(key);
  Frame();
}

std::string Harness::KeyFocusName() {
  const GameObject* focus = Ui(GetScene()).KeyFocus();
  return focus ? focus->Name() : std::string();
}

bool Harness::TabTo(std::string_view controlName) {
  // The bound of 40 ends the search when the focus never reaches the control. Focus is read before
  // each press, so a control that already has it costs no key.
  for (int i = 0; i < 40; ++i) {
    if (KeyFocusName() == controlName) return true;
    PressKey(Key::Tab);
  }
  return false;
}

GameObject& Harness::Object(std::string_view name) const { return app_->GetScene().Require(name); }

GameObject& Harness::AnyObject(std::string_view name) const { return app_->GetScene().RequireAny(name); }

bool Harness::Shown(std::string_view name) const { return app_->GetScene().Find(name) != nullptr; }

std::string Harness::TextOf(std::string_view name) const {
  const auto* text = Object(name).GetComponent<Text>();
  if (!text) throw std::logic_error("\"" + std::string(name) + "\" has no text");
  return text->text;
}

}  // namespace tt::test
