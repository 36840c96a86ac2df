// SPDX-License-Identifier: MIT
// SDL's events turned into the frame's one touch, the back key and typing.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "platform/sdl/SdlInput.h"

namespace tt {
namespace {

// Builds SDL events by hand, hands them to an SdlInput and checks the InputFrame sampled from it,
// so no window or event queue takes part. The builders start from a zeroed event and fill only the
// fields these tests need. Send passes an event on with a pixel scale and the screen size, and
// Next samples a frame. Sampling uses up one-time happenings such as presses and typed text, so
// how many Next calls stand between the Sends matters.
constexpr ScreenSize kScreen{200, 100};

// SDL marks mouse events it makes up from touches with SDL_TOUCH_MOUSEID in which; the default 0
// stands for an ordinary mouse.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event MouseMove(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// SDL gives finger positions as fractions of the window, from 0 to 1, where mouse positions are
// whole window units.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event Key(SDL_Scancode code, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = code;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

SDL_Event Typed(const char* text) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  // Copying one byte less than the array holds leaves the zeroed last byte in place, so longer
  // text is cut but still terminated.
  std::strncpy(e.text.text, text, sizeof e.text.text - 1);
  return e;
}

class SdlInputTest : public ::testing::Test {
 protected:
  void Send(const SDL_Event& e, Vec2 pixelsPerPoint = {1, 1}) { input.Handle(e, pixelsPerPoint, kScreen); }
  InputFrame Next() { return input.Sample(kScreen); }
  SdlInput input;
};

TEST_F(SdlInputTest, MouseDragBeginsHoldsAndEnds) {
  Send(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
  InputFrame f = Next();
  EXPECT_TRUE(f.touchBegan && f.touchHeld && !f.touchEnded);
  EXPECT_EQ(f.touchPosition, (Vec2{10, 20}));
  Send(MouseMove(30, 40));
  f = Next();
  EXPECT_TRUE(!f.touchBegan && f.touchHeld);
  EXPECT_EQ(f.touchPosition, (Vec2{30, 40}));
  Send(MouseButton(SDL_MOUSEBUTTONUP, 35, 45));
  f = Next();
  EXPECT_TRUE(f.touchEnded && !f.touchHeld);
  EXPECT_EQ(f.touchPosition, (Vec2{35, 45}));
  EXPECT_EQ(f.screen, kScreen);
}

TEST_F(SdlInputTest, TapWithinOneFrameStillBeginsThenEnds) {
  Send(MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5));
  // Both events arrive before any sample, so the release has to wait for the second frame;
  // otherwise the press would never be seen as held.
  Send(MouseButton(SDL_MOUSEBUTTONUP, 5, 5));
  const InputFrame first = Next();
  const InputFrame second = Next();
  EXPECT_TRUE(first.touchBegan && first.touchHeld && !first.touchEnded);
  EXPECT_TRUE(second.touchEnded && !second.touchBegan && !second.touchHeld);
  EXPECT_FALSE(Next().touchEnded);
}

TEST_F(SdlInputTest, FingerDrivesTheTouchAndItsImitationMouseIsIgnored) {
  Send(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
  // Lands where the finger does: 0.5 of 200 by 100 is (100, 50).
  Send(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 50, SDL_TOUCH_MOUSEID));
  InputFrame f = Next();
  EXPECT_TRUE(f.touchBegan);
  EXPECT_EQ(f.touchPosition, (Vec2{100, 50}));
  Send(Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f));  // a second finger does not take over
  // 0.25 of 200 and 0.5 of 100 give (50, 50); following finger 8 would have given (20, 10).
  Send(Finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f));
  f = Next();
  EXPECT_FALSE(f.touchBegan);
  EXPECT_EQ(f.touchPosition, (Vec2{50, 50}));
  Send(Finger(SDL_FINGERUP, 7, 0.25f, 0.5f));
  Send(MouseButton(SDL_MOUSEBUTTONUP, 50, 50, SDL_TOUCH_MOUSEID));
  f = Next();
  EXPECT_TRUE(f.touchEnded);
  EXPECT_FALSE(Next().touchBegan);
}

TEST_F(SdlInputTest, HighDensityMousePositionsAreInOutputPixels) {
  Send(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), {2, 2});
  EXPECT_EQ(Next().touchPosition, (Vec2{20, 40}));
}

TEST_F(SdlInputTest, EscapeAndAndroidBackArePressesOfTheBackKeyOncePerPress) {
  for (SDL_Scancode code : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_AC_BACK}) {
    Send(Key(code));
    // Arrives before the first sample, yet must not leave a second press for the next frame.
    Send(Key(code, true));
    EXPECT_TRUE(Next().backPressed) << code;
    EXPECT_FALSE(Next().backPressed) << code;
  }
}

TEST_F(SdlInputTest, ReturnAndKeypadEnterArePressesOfEnterOncePerPress) {
  for (SDL_Scancode code : {SDL_SCANCODE_RETURN, SDL_SCANCODE_KP_ENTER}) {
    Send(Key(code));
    Send(Key(code, true));
    EXPECT_TRUE(Next().enterPressed) << code;
    EXPECT_FALSE(Next().enterPressed) << code;
  }
}

// A held arrow or Tab moves on as the key repeats; a digit or Space counts once.
TEST_F(SdlInputTest, TheGamesKeysReachTheFrameInOrderAndShiftTabGoesBack) {
  Send(Key(SDL_SCANCODE_TAB));
  SDL_Event backTab = Key(SDL_SCANCODE_TAB);
  backTab.key.keysym.mod = KMOD_LSHIFT;
  Send(backTab);
  Send(Key(SDL_SCANCODE_RIGHT));
  Send(Key(SDL_SCANCODE_RIGHT, true));
  Send(Key(SDL_SCANCODE_KP_7));
  // The keypad and the top row both give Digit7, but this one is a repeat and is dropped, so the
  // expected list holds a single Digit7 beside two Rights.
  Send(Key(SDL_SCANCODE_7, true));
  Send(Key(SDL_SCANCODE_SPACE));
  Send(Key(SDL_SCANCODE_L));
  using K = tt::Key;
  EXPECT_EQ(Next().keys, (std::vector<K>{K::Tab, K::BackTab, K::Right, K::Right, K::Digit7, K::Space, K::L}));
  EXPECT_TRUE(Next().keys.empty());
  for (K key : {K::Tab, K::BackTab, K::Up, K::Digit0, K::Digit9, K::Space, K::L}) {
    const SdlInput::KeyCode code = SdlInput::CodeOf(key);
    SDL_Event e = Key(static_cast<SDL_Scancode>(code.scancode));
    // Tab and BackTab differ only by Shift, so the scancode alone would read BackTab back as Tab.
    if (code.shift) e.key.keysym.mod = KMOD_LSHIFT;
    Send(e);
    EXPECT_EQ(Next().keys, std::vector<K>{key}) << "a posted key is read back as itself";
  }
}

TEST_F(SdlInputTest, TypedTextAndBackspacesReachTheFrame) {
  Send(Typed("Jo"));
  // One accented letter as two UTF-8 bytes, which must be appended whole after "Jo".
  Send(Typed("\xC3\xA9"));
  Send(Key(SDL_SCANCODE_BACKSPACE));
  // Unlike the back key, a held backspace counts again with its repeat, which makes two.
  Send(Key(SDL_SCANCODE_BACKSPACE, true));
  const InputFrame f = Next();
  EXPECT_EQ(f.typedText, "Jo\xC3\xA9");
  EXPECT_EQ(f.backspaces, 2);
  EXPECT_EQ(Next().typedText, "");
}

}  // namespace
}  // namespace tt
