// SPDX-License-Identifier: MIT
// The music and sound switches and the card-back choice, and what of them
// survives a restart of the application.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/ArtNames.h"
#include "menus/CardBackSelector.h"
#include "menus/MenuFixture.h"
#include "platform/fakes/MemoryPreferenceStore.h"
#include "platform/scene/SoundSource.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiSystem.h"
#include "prefs/PrefKeys.h"
#include "support/Harness.h"

namespace tt {
namespace {

// The image is used unchecked, so the name must belong to an object that carries one.
Picture PictureOf(test::Harness& h, std::string_view name) {
  return h.AnyObject(name).GetComponent<Image>()->picture;
}

// Interface sounds play on the source of Bot1. The count runs on from the start of the harness, so
// a test compares it with an earlier count.
std::size_t Taps(test::Harness& h) {
  const auto clips = h.Backend().ClipsOn("Bot1");
  return static_cast<std::size_t>(std::count(clips.begin(), clips.end(), art::Tap.name));
}

TEST(AudioSwitchTest, SwitchedOffMusicAndSoundStayOffAfterARestart) {
  // The store outlives the first harness, and the second one is built on it: that is the restart,
  // with nothing but the stored preferences carried over.
  MemoryPreferenceStore store;
  {
    test::Harness h(test::BuildMenuFixture, {.prefs = &store});
    // With the track started here, the silence checked after the tap is the switch's doing and not
    // that of music that never began.
    h.Object("GameManager").GetComponent<SoundSource>()->Play();
    test::OpenSettings(h);
    const std::size_t taps = Taps(h);
    h.Tap("MusicButton");
    EXPECT_EQ(h.Backend().Playing("GameManager"), "");
    EXPECT_EQ(Taps(h), taps + 1) << "the music switch's tap plays on the interface source";
    // Music goes off first, while sounds are still on, so its tap adds one to the count. In the
    // other order that tap would be silent and the count above would fail.
    h.Tap("SoundButton");
    EXPECT_EQ(Taps(h), taps + 1) << "switching sounds off is silent";
    EXPECT_EQ(PictureOf(h, "MusicButton"), art::MusicOff);
    EXPECT_EQ(PictureOf(h, "SoundButton"), art::SoundOff);
  }
  test::Harness h(test::BuildMenuFixture, {.prefs = &store});
  h.Frame();
  EXPECT_FALSE(h.Object("GameManager").GetComponent<SoundSource>()->Enabled());
  EXPECT_FALSE(h.Object("Bot1").GetComponent<SoundSource>()->Enabled());
  EXPECT_EQ(PictureOf(h, "MusicButton"), art::MusicOff);
  EXPECT_EQ(PictureOf(h, "SoundButton"), art::SoundOff);
  test::OpenSettings(h);
  EXPECT_EQ(Taps(h), 0u) << "no button sound while sounds are off";
  // The switch takes effect before its own sound is played, so the count goes from 0 to 1 here,
  // while switching off adds nothing.
  h.Tap("SoundButton");
  EXPECT_EQ(Taps(h), 1u) << "switching sounds on is heard";
  h.Tap("MusicButton");
  EXPECT_EQ(h.Backend().Playing("GameManager"), art::MusicA.name) << "the track starts again";
  EXPECT_EQ(store.GetString(prefs::Music), "true");
  EXPECT_EQ(store.GetString(prefs::Sound), "true");
}

TEST(AudioSwitchTest, DamagedSwitchValuesReadAsOn) {
  test::Harness h(test::BuildMenuFixture);
  // Only the exact spelling counts: a capital letter makes this a damaged value and not an "off",
  // and the start-up writes "true" back over it.
  h.prefs.SetString(prefs::Music, "False");
  h.prefs.SetString(prefs::Sound, "");
  h.prefs.SetInt(prefs::CurrentCard, 7);
  // The damage is written after the scene was built, so the scene has to be loaded again to read
  // it.
  h.GetScene().RequestReload();
  h.Frames(2);
  EXPECT_EQ(h.prefs.GetString(prefs::Music), "true");
  EXPECT_EQ(h.prefs.GetString(prefs::Sound), "true");
  EXPECT_TRUE(h.Object("GameManager").GetComponent<SoundSource>()->Enabled());
  EXPECT_EQ(PictureOf(h, "MusicButton"), art::MusicOn);
  EXPECT_EQ(PictureOf(h, "SoundButton"), art::SoundOn);
  EXPECT_EQ(PictureOf(h, "Design0Mark"), art::DesignChosen) << "a design number out of range reads as 0";
  EXPECT_EQ(h.Object("GameManager").GetComponent<CardBackSelector>()->CardBackImage, art::Back(0));
}

TEST(CardBackTest, ChosenDesignIsMarkedStoredAndKeptAfterARestart) {
  MemoryPreferenceStore store;
  {
    test::Harness h(test::BuildMenuFixture, {.prefs = &store});
    h.Tap("CardBacksButton");
    EXPECT_EQ(PictureOf(h, "Design0Mark"), art::DesignChosen) << "first run";
    h.Tap("Design2Tile");
    // Tapping the design already chosen must leave 2 stored and still click, hence two clicks
    // below.
    h.Tap("Design2Tile");
    EXPECT_EQ(store.GetInt(prefs::CurrentCard), 2);
    const auto clips = h.Backend().ClipsOn("Bot1");
    EXPECT_EQ(std::count(clips.begin(), clips.end(), art::SecondClick.name), 2);
  }
  test::Harness h(test::BuildMenuFixture, {.prefs = &store});
  h.Tap("CardBacksButton");
  EXPECT_EQ(PictureOf(h, "Design0Mark"), art::DesignNotChosen);
  EXPECT_EQ(PictureOf(h, "Design1Mark"), art::DesignNotChosen);
  EXPECT_EQ(PictureOf(h, "Design2Mark"), art::DesignChosen);
  EXPECT_EQ(h.Object("GameManager").GetComponent<CardBackSelector>()->CardBackImage, art::Back(2));
}

// The picture, the round mark under it and the gap between them all choose
// the design, on the desktop and on a phone.
TEST(CardBackTest, TheWholeTileChoosesTheDesign) {
  for (const ScreenSize screen : {ScreenSize{1920, 1080}, ScreenSize{2532, 1170, 3}}) {
    test::Harness h(test::BuildMenuFixture, {.screen = screen});
    h.Tap("CardBacksButton");
    const auto& ui = Ui(h.GetScene());
    // The two spots belong to different designs, so each tap has to change the stored number, to 2
    // and then to 1; with one design for both, a dead second tap would go unnoticed.
    const Rect picture = ui.ScreenRect(h.Object("Design1")), mark = ui.ScreenRect(h.Object("Design2Mark"));
    h.TapAt(mark.Centre());
    EXPECT_EQ(h.prefs.GetInt(prefs::CurrentCard), 2) << "the mark";
    // Four units below the bottom edge: a picture at y 100 and 200 high is tapped at y 304.
    h.TapAt({picture.Centre().x, picture.y + picture.height + 4});
    EXPECT_EQ(h.prefs.GetInt(prefs::CurrentCard), 1) << "just under the picture";
  }
}

}  // namespace
}  // namespace tt
