// SPDX-License-Identifier: MIT
// The game's pictures and sounds: every name the scene may use is made, and
// the art looks the way a player expects (red suits red, backs told apart).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "app/ArtNames.h"
#include "app/art/CardFaces.h"
#include "app/art/GameArt.h"
#include "app/art/GameSounds.h"
#include "platform/paint/PictureWorkshop.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlGlyphSource.h"
#include "prefs/Preferences.h"

namespace tt::art {
namespace {

// Paints the recipes in memory and judges the results by counting pixels within colour limits,
// with no stored pictures to compare against. The fonts, the glyph source and the map of recipes
// are built once and shared by the GameArtTest cases; Painted takes a recipe from that map, while
// PaintedIn looks among the faces of another deck look. NamedPictures collects the names the scene
// may use, and the recipes must match them one for one. The sounds need none of this and are
// judged by their samples.
std::vector<std::string> NamedPictures() {
  std::vector<std::string> names;
  for (const std::string& card : AllCardNames()) names.push_back(Face(card).name);
  for (int design = 0; design < prefs::CardBackDesigns; ++design) names.push_back(Back(design).name);
  // Listed by hand: a new picture's recipe needs its name here too, or the size checks in
  // EveryNamedPictureIsMadeOnce fail.
  for (const Picture* p : {&Felt, &Button, &ButtonAccent, &ButtonRisky, &TrickGlow, &Dot, &Panel, &Dimmer, &MusicOn, &MusicOff, &SoundOn, &SoundOff,
                           &DesignChosen, &DesignNotChosen, &TurnMarker, &WinnerMarker, &SliderTrack, &SliderKnob,
                           &TextField, &Title, &FocusRing}) {
    names.push_back(p->name);
  }
  return names;
}

class GameArtTest : public ::testing::Test {
 protected:
  // Runs once for the suite, not before each test. The glyph source is built on the fonts, so they
  // come first here and are deleted last.
  static void SetUpTestSuite() {
    fonts = new SdlFonts();
    glyphs = new SdlGlyphSource(*fonts);
    // emplace keeps the first recipe of a name and drops a later one, so the map alone cannot
    // reveal a duplicate.
    for (PictureRecipe& r : GamePictures()) recipes.emplace(r.name, std::move(r));
  }
  static void TearDownTestSuite() {
    delete glyphs;
    delete fonts;
    recipes.clear();
  }
  // A name without a recipe makes at() throw, which fails the test that asked for it.
  static Raster Painted(const std::string& name) { return PictureWorkshop::Paint(recipes.at(name), glyphs); }

  static inline SdlFonts* fonts = nullptr;
  static inline SdlGlyphSource* glyphs = nullptr;
  static inline std::map<std::string, PictureRecipe> recipes;
};

TEST_F(GameArtTest, EveryNamedPictureIsMadeOnce) {
  const std::vector<std::string> named = NamedPictures();
  EXPECT_EQ(recipes.size(), named.size());
  for (const std::string& name : named) EXPECT_EQ(recipes.count(name), 1u) << name;
  // Counts the list before it goes into the map: a name made twice leaves the map's size as it was
  // but makes this one larger by one.
  EXPECT_EQ(GamePictures().size(), named.size());
}

int RedPixels(const Raster& r) {
  int red = 0;
  for (int y = 0; y < r.Height(); ++y) {
    for (int x = 0; x < r.Width(); ++x) {
      const Color c = r.At(x, y);
      red += c.a > 0.9f && c.r > 0.6f && c.g < 0.3f && c.b < 0.3f ? 1 : 0;
    }
  }
  return red;
}

TEST_F(GameArtTest, HeartsAndDiamondsAreRedSpadesAndClubsAreNot) {
  for (const char* card : {"AH", "10D", "QH", "2D"}) EXPECT_GT(RedPixels(Painted(Face(card).name)), 500) << card;
  // The limit is zero, so even the queen of spades may not hold one pixel that counts as red.
  for (const char* card : {"AS", "10C", "QS", "2C"}) EXPECT_EQ(RedPixels(Painted(Face(card).name)), 0) << card;
}

// Red ink in the bottom-right corner of a card, where the upside-down rank sits.
int RedInCorner(const Raster& r) {
  int red = 0;
  // On a card of 150 by 214 this starts at column 112 and row 160, both rounded down.
  for (int y = r.Height() * 3 / 4; y < r.Height(); ++y) {
    for (int x = r.Width() * 3 / 4; x < r.Width(); ++x) {
      const Color c = r.At(x, y);
      red += c.a > 0.9f && c.r > 0.6f && c.g < 0.3f ? 1 : 0;
    }
  }
  return red;
}

TEST_F(GameArtTest, CardsArePaintedAtTheirDrawnSizeWithTheWholeDesignOnThem) {
  for (const std::string& name : {Face("KD").name, Back(1).name}) {
    const Raster card = Painted(name);
    EXPECT_EQ(card.Width(), 150) << name;
    EXPECT_EQ(card.Height(), 214) << name;
    // Opaque three rows above the bottom edge, so the card fills its height; the very corner must
    // be fully transparent.
    EXPECT_GT(card.At(card.Width() / 2, card.Height() - 3).a, 0.9f) << name;
    EXPECT_EQ(card.At(0, 0).a, 0.0f) << name;
  }
  EXPECT_GT(RedInCorner(Painted(Face("KD").name)), 40);
}

// The ink of the top-left corner: a ten needs two digits' width, more than a nine.
int CornerInkWidth(const Raster& r) {
  int right = 0;
  for (int y = 10; y < 60; ++y) {
    for (int x = 0; x < 60; ++x) {
      const Color c = r.At(x, y);
      // Returns the rightmost dark column, or 0 when there is none. Only the red channel is
      // tested, so this suits black cards; red ink would not be counted.
      if (c.a > 0.9f && c.r < 0.4f) right = std::max(right, x);
    }
  }
  return right;
}

TEST_F(GameArtTest, TheTenShowsTwoDigits) {
  // Both cards are spades, so only the rank differs. The margin of 4 pixels keeps a slightly wider
  // nine from passing for two digits.
  EXPECT_GT(CornerInkWidth(Painted(Face("10S").name)), CornerInkWidth(Painted(Face("9S").name)) + 4);
}

// Ink pixels of a card, counted by the hue a player would name them by.
struct Inks {
  int black = 0, red = 0, blue = 0, green = 0;
};

// Counts inside a rectangle whose right and bottom limits are excluded. Each pixel goes to one ink
// at most, and a blend that fits none is left out: (0.8, 0.1, 0.1) is red, (0.1, 0.1, 0.1) is
// black.
Inks InkIn(const Raster& r, int x0, int y0, int x1, int y1) {
  Inks inks;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const Color c = r.At(x, y);
      // Drops see-through and light pixels first; white adds up to 3, far over the limit of 1.8.
      if (c.a < 0.9f || c.r + c.g + c.b > 1.8f) continue;
      if (c.r > 0.6f && c.g < 0.3f) ++inks.red;
      else if (c.b > 0.55f && c.r < 0.3f) ++inks.blue;
      else if (c.g > 0.35f && c.r < 0.2f && c.b < 0.35f) ++inks.green;
      else if (c.r < 0.3f && c.g < 0.3f && c.b < 0.3f) ++inks.black;
    }
  }
  return inks;
}

Inks InkOf(const Raster& r) { return InkIn(r, 0, 0, r.Width(), r.Height()); }

// A deck look changes the drawing but not the name, so the usual face name finds the card. With no
// match the tiny raster returned has too few pixels to pass the ink checks, so the test fails.
Raster PaintedIn(DeckLook look, const std::string& card, GlyphSource* glyphs) {
  for (const PictureRecipe& r : CardFacesFor(look)) {
    if (r.name == Face(card).name) return PictureWorkshop::Paint(r, glyphs);
  }
  return Raster(1, 1);
}

TEST_F(GameArtTest, TheFourColourDeckGivesEachSuitItsOwnInkAndTheSameSigns) {
  const DeckLook four{.fourColours = true};
  struct Case {
    const char* card;
    // A pointer to the counter this suit must fill, so one loop serves all four inks.
    int Inks::*ink;
  };
  for (const Case& c : {Case{"AS", &Inks::black}, Case{"7H", &Inks::red}, Case{"QD", &Inks::blue},
                        Case{"10C", &Inks::green}}) {
    const Inks inks = InkOf(PaintedIn(four, c.card, glyphs));
    const int own = inks.*c.ink;
    EXPECT_GT(own, 500) << c.card;
    // With 600 pixels of its own ink a card may hold at most 29 of the other three together, as
    // 600 / 20 is 30.
    EXPECT_LT(inks.black + inks.red + inks.blue + inks.green - own, own / 20) << c.card << ": one ink per suit";
    // The shapes are the classic deck's: colour is never the only mark of the suit.
    const Inks classic = InkOf(Painted(Face(c.card).name));
    // The classic deck prints in black or red, so their sum is the ink of the whole card,
    // whichever suit it is.
    const int classicInk = classic.black + classic.red;
    EXPECT_NEAR(own, classicInk, classicInk / 10) << c.card;
  }
  EXPECT_GT(InkOf(Painted(Face("QD").name)).red, 500) << "the classic deck keeps its red diamonds";
}

TEST_F(GameArtTest, TheLargeIndexDrawsTheCornerAFannedHandShowsNearlyTwiceAsLarge) {
  for (const char* card : {"10S", "QH", "4D", "AC"}) {
    const Raster classic = Painted(Face(card).name);
    const Raster large = PaintedIn({.largeIndex = true}, card, glyphs);
    // The top-left corner: what a card covered by its right neighbour still shows.
    const auto corner = [](const Raster& r) {
      // On a face of 150 by 214 this is the top-left 60 by 96 pixels.
      const Inks i = InkIn(r, 0, 0, r.Width() * 2 / 5, r.Height() * 9 / 20);
      return i.black + i.red;
    };
    // Ink grows with the area: a sign 1.5 times as wide and as tall already has 2.25 times the
    // ink.
    EXPECT_GT(corner(large), corner(classic) * 2) << card;
  }
}

// Averages the colour channels over the whole raster, which must not be empty. Transparency is
// ignored, and the result is given an alpha of 1.
Color Mean(const Raster& r) {
  double sum[3] = {0, 0, 0};
  for (int y = 0; y < r.Height(); ++y) {
    for (int x = 0; x < r.Width(); ++x) {
      const Color c = r.At(x, y);
      sum[0] += c.r, sum[1] += c.g, sum[2] += c.b;
    }
  }
  const double n = static_cast<double>(r.Width()) * r.Height();
  return {static_cast<float>(sum[0] / n), static_cast<float>(sum[1] / n), static_cast<float>(sum[2] / n), 1};
}

TEST_F(GameArtTest, TheThreeBacksAreClearlyDifferent) {
  const Color backs[3] = {Mean(Painted(Back(0).name)), Mean(Painted(Back(1).name)), Mean(Painted(Back(2).name))};
  for (int a = 0; a < 3; ++a) {
    for (int b = a + 1; b < 3; ++b) {
      // Adds the differences of the three channels, so 0.15, 0.1 and 0.1 make 0.35 and pass. Means
      // carry no pattern: two backs that differ only in their drawing would fail.
      const float d = std::fabs(backs[a].r - backs[b].r) + std::fabs(backs[a].g - backs[b].g) +
                      std::fabs(backs[a].b - backs[b].b);
      EXPECT_GT(d, 0.3f) << a << " and " << b;
    }
  }
}

TEST(GameSounds, EveryClipIsMadeAndMusicLoopsQuietlyWithoutASeam) {
  std::map<std::string, std::vector<float>> made;
  for (const SoundRecipe& r : GameSounds()) made[r.name] = r.synthesise(22050);
  for (const SoundClip* clip : {&Tap, &SecondClick, &Credits, &CardPut, &TrickTaken, &MatchStart, &MusicA, &MusicB}) {
    // Must come before made[...] below, which would add an empty entry for a missing name.
    ASSERT_EQ(made.count(clip->name), 1u) << clip->name;
    const std::vector<float>& samples = made[clip->name];
    ASSERT_FALSE(samples.empty()) << clip->name;
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    // The lower limit rules out a silent clip; the upper one keeps samples within the full range
    // of -1 to 1.
    EXPECT_GT(peak, 0.05f) << clip->name;
    EXPECT_LE(peak, 1.0f) << clip->name;
  }
  for (const SoundClip* music : {&MusicA, &MusicB}) {
    const std::vector<float>& samples = made[music->name];
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    EXPECT_LT(peak, 0.5f) << music->name;
    // At 22050 samples a second this is more than ten seconds for one channel.
    EXPECT_GT(samples.size(), 22050u * 10) << music->name;
    EXPECT_LT(std::fabs(samples.front()), 0.01f) << music->name;
    // In a loop the last sample is followed by the first, so a large step between them would be
    // heard as a click.
    EXPECT_LT(std::fabs(samples.back() - samples.front()), 0.02f) << music->name;
  }
}

}  // namespace
}  // namespace tt::art
