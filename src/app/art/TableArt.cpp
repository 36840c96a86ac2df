// SPDX-License-Identifier: MIT
#include "app/art/TableArt.h"

#include <cmath>
#include <numbers>

#include "app/ArtNames.h"

namespace tt::art {

namespace {

// Draws the felt, the table markers and the interface pictures from shapes and text. TablePictures
// and InterfacePictures paint nothing themselves: they return recipes that pair a name and a size
// with a paint function, to be called later with a Painter. The painters work from back to front,
// shadow first, so the order of their calls decides what shows. Some scale with the Painter's
// width and height, but many use fixed coordinates that suit only the size given in their recipe,
// so the two must change together.
const Color kWhite{1, 1, 1, 1};
const Color kGold{0.98f, 0.78f, 0.33f, 1};
const Color kShadow{0, 0, 0, 0.35f};

Vec2 OnCircle(Vec2 centre, float radius, float degrees) {
  // With y pointing down, growing angles turn clockwise: 0 is right, 90 is below the centre and
  // -90 is above it.
  const float a = degrees * std::numbers::pi_v<float> / 180;
  return {centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)};
}

// An arc as short round-ended strokes; angles clockwise from the right, y down.
void Arc(Painter& p, Vec2 centre, float radius, float fromDegrees, float toDegrees, float width, Color c) {
  constexpr int kSteps = 12;
  // Each stroke starts where the one before ended. A quarter circle is split into twelve strokes
  // of 7.5 degrees, short enough to look curved.
  for (int i = 0; i < kSteps; ++i) {
    const float a = fromDegrees + (toDegrees - fromDegrees) * i / kSteps;
    const float b = fromDegrees + (toDegrees - fromDegrees) * (i + 1) / kSteps;
    p.Line(OnCircle(centre, radius, a), OnCircle(centre, radius, b), width, c);
  }
}

void PaintFelt(Painter& p) {
  const float w = static_cast<float>(p.Width()), h = static_cast<float>(p.Height());
  // At 480 x 270 the gradient's radius is about 298 and the corners lie about 275 from the middle,
  // so they come close to the dark colour without reaching it.
  p.FillRect({0, 0, w, h}, Paint::Radial({w / 2, h / 2}, w * 0.62f, Color{0.13f, 0.47f, 0.28f, 1},
                                         Color{0.03f, 0.2f, 0.11f, 1}));
  // The corner radius is half the ring's own height (0.4 of 0.8), so its short ends are full half
  // circles.
  p.StrokeRoundedRect({w * 0.08f, h * 0.1f, w * 0.84f, h * 0.8f}, h * 0.4f, 2, Color{1, 1, 1, 0.07f});
}

void PaintButton(Painter& p, Color top, Color bottom, Color edge) {
  const float w = static_cast<float>(p.Width()), h = static_cast<float>(p.Height());
  // The shadow lies lower than the face, which covers all but its soft lower rim and makes the
  // button look raised.
  p.FillRoundedRect({4, 7, w - 8, h - 10}, 22, kShadow, 5);
  p.FillRoundedRect({3, 3, w - 6, h - 9}, 22, Paint::Linear({0, 3}, top, {0, h - 6}, bottom), 1.5f);
  p.StrokeRoundedRect({4, 4, w - 8, h - 11}, 21, 3, edge);
}

void PaintPanel(Painter& p) {
  const float w = static_cast<float>(p.Width()), h = static_cast<float>(p.Height());
  p.FillRoundedRect({6, 8, w - 12, h - 12}, 36, Color{0, 0, 0, 0.4f}, 8);
  p.FillRoundedRect({4, 4, w - 8, h - 10}, 34,
                    Paint::Linear({0, 0}, Color{0.14f, 0.18f, 0.24f, 1}, {0, h}, Color{0.08f, 0.1f, 0.14f, 1}));
  p.StrokeRoundedRect({6, 6, w - 12, h - 14}, 32, 3, Color{kGold.r, kGold.g, kGold.b, 0.75f});
}

// The shared base of the music and sound switches, for a 128 x 128 picture. It must be painted
// first, as the symbols go on top.
void PaintSwitchDisc(Painter& p, bool on) {
  p.FillCircle({64, 66}, 58, kShadow, 5);
  p.FillCircle({64, 62}, 58, on ? Color{0.2f, 0.5f, 0.32f, 1} : Color{0.28f, 0.28f, 0.3f, 1}, 1.5f);
  p.StrokeCircle({64, 62}, 56, 3, on ? kGold : Color{0.55f, 0.55f, 0.58f, 1});
}

void PaintOffSlash(Painter& p) { p.Line({32, 30}, {96, 94}, 9, Color{0.9f, 0.2f, 0.2f, 1}); }

void PaintMusic(Painter& p, bool on) {
  PaintSwitchDisc(p, on);
  TextStyle style;
  style.size = 78;
  p.Text("\u266B", {62, 62}, style, on ? kWhite : Color{0.7f, 0.7f, 0.7f, 1});
  // Last, so that the slash crosses the note instead of hiding behind it.
  if (!on) PaintOffSlash(p);
}

void PaintSound(Painter& p, bool on) {
  PaintSwitchDisc(p, on);
  const Color ink = on ? kWhite : Color{0.7f, 0.7f, 0.7f, 1};
  // Outlined in order round the shape: a small box on the left that flares from x 44 to 62. It is
  // symmetric about y 62, the disc's centre.
  const Vec2 speaker[] = {{30, 50}, {44, 50}, {62, 34}, {62, 90}, {44, 74}, {30, 74}};
  p.FillPolygon(speaker, ink);
  if (on) {
    // Both waves share one centre and span 45 degrees either side of straight right, so they reach
    // x 78 and 92, clear of the speaker.
    Arc(p, {62, 62}, 16, -45, 45, 5, ink);
    Arc(p, {62, 62}, 30, -45, 45, 5, ink);
  } else {
    p.Line({74, 50}, {96, 74}, 6, ink);
    p.Line({96, 50}, {74, 74}, 6, ink);
    PaintOffSlash(p);
  }
}

void PaintChosen(Painter& p) {
  p.FillCircle({48, 48}, 42, Color{0.16f, 0.62f, 0.3f, 1}, 1.5f);
  p.StrokeCircle({48, 48}, 42, 4, kWhite);
  // The two strokes share the point (42, 64), which makes them one tick.
  p.Line({28, 50}, {42, 64}, 9, kWhite);
  p.Line({42, 64}, {70, 34}, 9, kWhite);
}

void PaintNotChosen(Painter& p) {
  p.FillCircle({48, 48}, 42, Color{0, 0, 0, 0.25f}, 1.5f);
  p.StrokeCircle({48, 48}, 40, 5, Color{0.8f, 0.8f, 0.8f, 0.8f});
}

void PaintTurnMarker(Painter& p) {
  // The outer colour has zero alpha, so the glow fades away before the circle's edge and shows no
  // rim.
  p.FillCircle({64, 64}, 62, Paint::Radial({64, 64}, 62, Color{1, 0.9f, 0.4f, 0.85f}, Color{1, 0.75f, 0.2f, 0}), 2);
  p.StrokeCircle({64, 64}, 40, 5, Color{1, 0.95f, 0.7f, 1});
  const Vec2 arrow[] = {{64, 44}, {80, 68}, {48, 68}};
  p.FillPolygon(arrow, Color{1, 0.95f, 0.7f, 1});
}

void PaintWinnerMarker(Painter& p) {
  Vec2 star[10];
  // Ten points 36 degrees apart, alternating between radius 58 and 24, give a five-pointed star.
  // Starting at -90 puts the first tip straight up, at (64, 8), where the gold gradient begins.
  for (int i = 0; i < 10; ++i) star[i] = OnCircle({64, 66}, i % 2 ? 24.0f : 58.0f, -90 + 36.0f * i);
  Vec2 shadow[10];
  for (int i = 0; i < 10; ++i) shadow[i] = {star[i].x, star[i].y + 4};
  p.FillPolygon(shadow, kShadow, 4);
  p.FillPolygon(star, Paint::Linear({0, 8}, Color{1, 0.93f, 0.55f, 1}, {0, 124}, Color{0.85f, 0.55f, 0.1f, 1}), 1.5f);
}

// A soft gold ring a little larger than a card (70 x 100 at this size, the
// card's 7 x 10 units), open in the middle so the card shows through.
void PaintTrickGlow(Painter& p) {
  // A card centred in the 90 x 120 picture spans 10 to 80 across. This wide, faint line follows a
  // path 5 outside it; the narrower bright one, drawn over it, runs 2 outside.
  p.StrokeRoundedRect({5, 5, 80, 110}, 12, 10, Color{1, 0.85f, 0.3f, 0.45f});
  p.StrokeRoundedRect({8, 8, 74, 104}, 9, 4, Color{1, 0.93f, 0.55f, 1});
}

void PaintSliderTrack(Painter& p) {
  // Radius 11 is half the height of 22, so both ends are round.
  p.FillRoundedRect({1, 1, 62, 22}, 11, Color{1, 1, 1, 0.5f}, 1.5f);
}

void PaintSliderKnob(Painter& p) {
  p.FillCircle({32, 34}, 27, kShadow, 4);
  // The gradient runs from 4 to 58, exactly the knob's top and bottom (31 minus and plus 27).
  p.FillCircle({32, 31}, 27, Paint::Linear({0, 4}, kWhite, {0, 58}, Color{0.85f, 0.85f, 0.85f, 1}), 1.5f);
  p.StrokeCircle({32, 31}, 26, 2, kGold);
}

void PaintTextField(Painter& p) {
  p.FillRoundedRect({2, 2, 124, 60}, 14, Color{0.97f, 0.97f, 0.95f, 1}, 1.5f);
  p.StrokeRoundedRect({3, 3, 122, 58}, 13, 3, Color{0.45f, 0.45f, 0.5f, 1});
}

void PaintTitle(Painter& p) {
  const float w = static_cast<float>(p.Width()), h = static_cast<float>(p.Height());
  TextStyle style;
  style.size = 150;
  style.bold = true;
  style.serif = true;
  // The same text in half-transparent black, 5 right and 7 down, must come first to serve as the
  // title's shadow. Both calls need the same wording and style to line up.
  p.Text("Trick Table", {w / 2 + 5, h / 2 + 7}, style, Color{0, 0, 0, 0.5f});
  p.Text("Trick Table", {w / 2, h / 2}, style,
         Paint::Linear({0, h * 0.2f}, Color{1, 0.93f, 0.6f, 1}, {0, h * 0.8f}, Color{0.86f, 0.56f, 0.12f, 1}));
}

}  // namespace

std::vector<PictureRecipe> TablePictures() {
  return {
      {Felt.name, 480, 270, 0, PaintFelt},
      {TurnMarker.name, 128, 128, 0, PaintTurnMarker},
      {WinnerMarker.name, 128, 128, 0, PaintWinnerMarker},
      {TrickGlow.name, 90, 120, 0, PaintTrickGlow},
  };
}

// Gold inside a dark edge, so that it stands out on the felt, on a dark
// button and on a bright one alike.
void PaintFocusRing(Painter& p) {
  // The dark line is twice as wide and goes on first; in the other order it would cover the gold.
  p.StrokeRoundedRect({3, 3, 90, 90}, 22, 10, Color{0.05f, 0.05f, 0.08f, 0.9f});
  p.StrokeRoundedRect({5, 5, 86, 86}, 20, 5, Color{1, 0.84f, 0.2f, 1});
}

// The three buttons differ only in the colours their lambdas pass to PaintButton, and each switch
// pair only in its flag, so a change to a shared painter alters all its variants.
std::vector<PictureRecipe> InterfacePictures() {
  return {
      {Button.name, 192, 80, 28,
       [](Painter& p) { PaintButton(p, {0.34f, 0.38f, 0.45f, 1}, {0.17f, 0.19f, 0.24f, 1}, {0.9f, 0.92f, 0.95f, 0.85f}); }},
      {ButtonAccent.name, 192, 80, 28,
       [](Painter& p) { PaintButton(p, {1, 0.8f, 0.35f, 1}, {0.86f, 0.5f, 0.1f, 1}, {1, 0.95f, 0.75f, 0.7f}); }},
      {ButtonRisky.name, 192, 80, 28,
       [](Painter& p) { PaintButton(p, {0.78f, 0.26f, 0.22f, 1}, {0.5f, 0.1f, 0.1f, 1}, {1, 0.8f, 0.75f, 0.9f}); }},
      {Panel.name, 160, 160, 56, PaintPanel},
      {Dot.name, 32, 32, 0, [](Painter& p) { p.FillCircle({16, 16}, 14, Color{1, 1, 1, 1}, 1.5f); }},
      {Dimmer.name, 4, 4, 0, [](Painter& p) { p.FillRect({0, 0, 4, 4}, Color{0, 0, 0, 0.6f}); }},
      {MusicOn.name, 128, 128, 0, [](Painter& p) { PaintMusic(p, true); }},
      {MusicOff.name, 128, 128, 0, [](Painter& p) { PaintMusic(p, false); }},
      {SoundOn.name, 128, 128, 0, [](Painter& p) { PaintSound(p, true); }},
      {SoundOff.name, 128, 128, 0, [](Painter& p) { PaintSound(p, false); }},
      {DesignChosen.name, 96, 96, 0, PaintChosen},
      {DesignNotChosen.name, 96, 96, 0, PaintNotChosen},
      {SliderTrack.name, 64, 24, 11, PaintSliderTrack},
      {SliderKnob.name, 64, 64, 0, PaintSliderKnob},
      {TextField.name, 128, 64, 20, PaintTextField},
      {FocusRing.name, 96, 96, 30, PaintFocusRing},
      // The largest picture on the first screen: painted at the size the screen shows it.
      {Title.name, 1024, 256, 0, PaintTitle, 1, false, true},
  };
}

}  // namespace tt::art
