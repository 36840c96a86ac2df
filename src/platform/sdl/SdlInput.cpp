// SPDX-License-Identifier: MIT
#include "platform/sdl/SdlInput.h"

#include <SDL.h>

#include <utility>

namespace tt {

// Gathers mouse, finger and key events between frames, and Sample turns them into one InputFrame.
// Mouse and finger events both pass through Queue, which drops a press while one is already queued
// as down and a release with no press before it, so presses and releases alternate in changes_.
// queuedDown_ describes the end of that queue, while down_ describes what Sample has taken so far.
// Keys and text skip the queue and go whole into the next frame.
void SdlInput::Queue(Kind kind, Vec2 position) {
  if (kind == Kind::Down && queuedDown_) return;
  if (kind == Kind::Up && !queuedDown_) return;
  if (kind != Kind::Move) queuedDown_ = kind == Kind::Down;
  changes_.push_back({kind, position});
}

void SdlInput::HandleFinger(const SDL_Event& event, ScreenSize output) {
  const SDL_TouchFingerEvent& f = event.tfinger;
  // SDL gives finger positions as fractions of the window, so 0.5 across an output 1280 wide is
  // 640.
  const Vec2 at{f.x * output.width, f.y * output.height};
  const auto id = static_cast<std::int64_t>(f.fingerId);
  // The first finger down owns the touch until it lifts. Other fingers match neither this test nor
  // the id tests below, and are ignored.
  if (event.type == SDL_FINGERDOWN && finger_ < 0) {
    finger_ = id;
    Queue(Kind::Down, at);
  } else if (id == finger_ && event.type == SDL_FINGERMOTION) {
    Queue(Kind::Move, at);
  } else if (id == finger_ && event.type == SDL_FINGERUP) {
    finger_ = -1;
    Queue(Kind::Up, at);
  }
}

void SdlInput::Handle(const SDL_Event& event, Vec2 pixelsPerPoint, ScreenSize output, std::optional<Vec2> exact) {
  auto mouseAt = [&](int x, int y) { return exact.value_or(Vec2{x * pixelsPerPoint.x, y * pixelsPerPoint.y}); };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches arrive as fingers too; SDL's imitation mouse would count them twice.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
      Queue(event.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up, mouseAt(event.button.x, event.button.y));
      return;
    case SDL_MOUSEMOTION:
      // While a finger drives the touch, mouse movement must not pull its position away.
      if (event.motion.which == SDL_TOUCH_MOUSEID || finger_ >= 0) return;
      Queue(Kind::Move, mouseAt(event.motion.x, event.motion.y));
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      HandleFinger(event, output);
      return;
    case SDL_KEYDOWN:
      HandleKey(event);
      return;
    case SDL_TEXTINPUT:
      typed_ += event.text.text;
      return;
    default:
      return;
  }
}

namespace {

struct KeyMapping {
  Key key;
  SDL_Scancode scancode;
};

// Held, an arrow or Tab repeats, as it does in any list; the others count once.
constexpr KeyMapping kKeys[] = {
    {Key::Tab, SDL_SCANCODE_TAB},      {Key::Left, SDL_SCANCODE_LEFT},   {Key::Right, SDL_SCANCODE_RIGHT},
    {Key::Up, SDL_SCANCODE_UP},        {Key::Down, SDL_SCANCODE_DOWN},   {Key::Space, SDL_SCANCODE_SPACE},
    {Key::L, SDL_SCANCODE_L},          {Key::Digit0, SDL_SCANCODE_0},    {Key::Digit1, SDL_SCANCODE_1},
    {Key::Digit2, SDL_SCANCODE_2},     {Key::Digit3, SDL_SCANCODE_3},    {Key::Digit4, SDL_SCANCODE_4},
    {Key::Digit5, SDL_SCANCODE_5},     {Key::Digit6, SDL_SCANCODE_6},    {Key::Digit7, SDL_SCANCODE_7},
    {Key::Digit8, SDL_SCANCODE_8},     {Key::Digit9, SDL_SCANCODE_9},    {Key::Digit0, SDL_SCANCODE_KP_0},
    {Key::Digit1, SDL_SCANCODE_KP_1},  {Key::Digit2, SDL_SCANCODE_KP_2}, {Key::Digit3, SDL_SCANCODE_KP_3},
    {Key::Digit4, SDL_SCANCODE_KP_4},  {Key::Digit5, SDL_SCANCODE_KP_5}, {Key::Digit6, SDL_SCANCODE_KP_6},
    {Key::Digit7, SDL_SCANCODE_KP_7},  {Key::Digit8, SDL_SCANCODE_KP_8}, {Key::Digit9, SDL_SCANCODE_KP_9},
};

// The range test relies on Key declaring the four arrows together, with Left first and Down last.
bool Repeats(Key key) { return key == Key::Tab || (key >= Key::Left && key <= Key::Down); }

}  // namespace

// The first match wins, so a digit gives the code from the main row, which kKeys lists before the
// keypad. BackTab has no entry of its own there and is answered as Tab with shift.
SdlInput::KeyCode SdlInput::CodeOf(Key key) {
  if (key == Key::BackTab) return {SDL_SCANCODE_TAB, true};
  for (const KeyMapping& m : kKeys) {
    if (m.key == key) return {m.scancode, false};
  }
  return {SDL_SCANCODE_UNKNOWN, false};
}

void SdlInput::HandleKey(const SDL_Event& event) {
  const SDL_Scancode code = event.key.keysym.scancode;
  // Counted before the repeat test below, so holding Backspace goes on erasing.
  if (code == SDL_SCANCODE_BACKSPACE) ++backspaces_;
  for (const KeyMapping& m : kKeys) {
    if (m.scancode != code || (event.key.repeat && !Repeats(m.key))) continue;
    const bool shift = (event.key.keysym.mod & KMOD_SHIFT) != 0;
    keys_.push_back(m.key == Key::Tab && shift ? Key::BackTab : m.key);
  }
  // Back and enter count only on the first press, not while the key is held.
  if (event.key.repeat) return;
  if (code == SDL_SCANCODE_ESCAPE || code == SDL_SCANCODE_AC_BACK) back_ = true;
  if (code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER) enter_ = true;
}

// Takes queued changes up to the second press or release and leaves the rest for later frames.
// With Down, Move, Move, Up queued, the first call takes the Down and both Moves and reports a
// held touch that began. The second takes the Up and reports one that ended.
InputFrame SdlInput::Sample(ScreenSize screen) {
  InputFrame in;
  in.screen = screen;
  bool transitioned = false;
  while (!changes_.empty()) {
    const Change c = changes_.front();
    // After a press, this frame still follows the drag; after a release it ends where it was let go.
    if (transitioned && (c.kind != Kind::Move || !down_)) break;
    changes_.pop_front();
    position_ = c.position;
    if (c.kind == Kind::Down) in.touchBegan = down_ = transitioned = true;
    if (c.kind == Kind::Up) {
      in.touchEnded = transitioned = true;
      down_ = false;
    }
  }
  in.touchHeld = down_;
  in.touchPosition = position_;
  // Each exchange hands the value over and resets it, so no key press or text is reported in two
  // frames.
  in.backPressed = std::exchange(back_, false);
  in.typedText = std::exchange(typed_, {});
  in.backspaces = std::exchange(backspaces_, 0);
  in.enterPressed = std::exchange(enter_, false);
  in.keys = std::exchange(keys_, {});
  return in;
}

}  // namespace tt
