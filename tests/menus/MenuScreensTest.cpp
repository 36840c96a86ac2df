// SPDX-License-Identifier: MIT
// The menu's panels, dialogs and back key, driven by taps and key presses.
#include <gtest/gtest.h>

#include "app/ArtNames.h"
#include "menus/MenuFixture.h"
#include "menus/UIScript.h"
#include "platform/fakes/MemoryPreferenceStore.h"
#include "platform/scene/Animation.h"
#include "platform/scene/SoundSource.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "prefs/PrefKeys.h"
#include "support/Harness.h"

namespace tt {
namespace {

// Tests the menu panels on the small fixture scene, without the real table behind them. Input goes
// in as taps and back-key presses. Results are read from what is shown, from the last clip an
// Animation played, from the preference store and from the harness's recorders for adverts,
// sounds, log lines and quitting. Those recorders keep growing while a test runs, so checks on
// adverts compare against a count taken earlier. Panels that move need time after a tap before
// their controls can be used or they count as hidden.
std::vector<std::string> Calls(const test::Harness& h) { return h.ads.Calls(); }

UIScript& Menu(test::Harness& h) { return *h.Object("GameManager").GetComponent<UIScript>(); }

TEST(MenuScreensTest, BackKeyInTheMenuShowsAnAdvertThenTheExitDialog) {
  test::Harness h(test::BuildMenuFixture);
  h.Frame();
  // Taken after the first frame, so calls made while the scene starts are not counted as the back
  // key's.
  const std::size_t before = Calls(h).size();
  h.PressBack();
  EXPECT_TRUE(h.Shown("Warning"));
  ASSERT_EQ(Calls(h).size(), before + 1);
  EXPECT_EQ(Calls(h).back(), "Show:1");
  h.ads.Close();
  // The advert is closed but the exit dialog is still up, so this press finds a dialog open and
  // may not ask for another advert.
  h.PressBack();
  EXPECT_EQ(Calls(h).size(), before + 1) << "the exit dialog is one of the dialogs; the key does nothing";
  h.Tap("ExitCancel");
  EXPECT_FALSE(h.Shown("Warning"));
  // The menu's own exit button leads to the same dialog as the back key.
  h.Tap("ExitButton");
  EXPECT_TRUE(h.Shown("Warning"));
  h.Tap("ExitConfirm");
  EXPECT_EQ(h.quit.QuitCount(), 1);
}

TEST(MenuScreensTest, BackKeyDoesNothingWhilePanelsAreOpenOrOnTheTable) {
  test::Harness h(test::BuildMenuFixture);
  h.Frame();
  const std::size_t before = Calls(h).size();
  h.Tap("SettingsButton");
  h.PressBack();
  // The second tap closes the tray again, so that each panel is tried with the back key on its
  // own.
  h.Tap("SettingsButton");
  h.Tap("RecordsButton");
  h.PressBack();
  h.Tap("RecordClose");
  h.Tap("HowToPlayButton");
  h.PressBack();
  h.Tap("HowToPlayClose");
  EXPECT_FALSE(h.Shown("Warning"));
  EXPECT_EQ(Calls(h).size(), before);
  // Hiding the menu page is enough to put the scene in the state it has during a match.
  h.Object("MenuPage").SetActive(false);
  h.PressBack();
  EXPECT_FALSE(h.Shown("Warning"));
  EXPECT_EQ(Calls(h).size(), before);
}

TEST(MenuScreensTest, CreditsPressedTwiceHideTwoSecondsAfterTheFirstPress) {
  test::Harness h(test::BuildMenuFixture);
  h.Tap("CreditsButton");
  // The moment of the first press is the reference. The second comes about a second later, so a
  // timer restarted by it would hide the credits near 3 seconds and miss the expected 2.
  const double first = h.Now();
  EXPECT_TRUE(h.Shown("CreditsPanel"));
  h.Seconds(1);
  h.Tap("CreditsButton");
  auto& clip = *h.Object("CreditsPanel").GetComponent<Animation>();
  EXPECT_TRUE(h.Until([&] { return clip.LastPlayed() == "HideCreditsAnim"; }, 3));
  EXPECT_NEAR(h.Now() - first, 2, 0.05) << "the second press starts no second timer";
  // Playing the hide clip is not yet being hidden: the panel goes once the clip has run.
  EXPECT_TRUE(h.Until([&] { return !h.Shown("CreditsPanel"); }, 1));
  const auto clips = h.Backend().ClipsOn("Bot1");
  EXPECT_EQ(std::count(clips.begin(), clips.end(), art::Credits.name), 2);
}

TEST(MenuScreensTest, SettingsOpenThenCloseAndOpeningClosesTheDialogs) {
  test::Harness h(test::BuildMenuFixture);
  h.Tap("CardBacksButton");
  h.Tap("ShopClose");
  h.Tap("RecordsButton");
  h.Tap("SettingsButton");
  EXPECT_FALSE(h.Shown("RecordPanel"));
  EXPECT_FALSE(Menu(h).ShowingRecord);
  // The tray is held by reference because it is inactive after closing, when its last clip is
  // still to be read.
  auto& tray = h.AnyObject("SettingsPanel");
  EXPECT_EQ(tray.GetComponent<Animation>()->LastPlayed(), "SettingAnimOpen");
  h.Seconds(0.5);
  EXPECT_TRUE(h.Shown("MusicButton"));
  h.Tap("SettingsButton");
  EXPECT_EQ(tray.GetComponent<Animation>()->LastPlayed(), "SettingAnimClose");
  h.Seconds(0.5);
  EXPECT_FALSE(h.Shown("SettingsPanel"));
  // The panel's own close control is the same toggle.
  h.Tap("SettingsButton");
  h.Seconds(0.5);
  h.Tap("SettingsClose");
  EXPECT_FALSE(Menu(h).ShowingSettingOptions);
  EXPECT_EQ(tray.GetComponent<Animation>()->LastPlayed(), "SettingAnimClose");
  h.Seconds(0.5);
  EXPECT_FALSE(h.Shown("SettingsPanel"));
}

// The choices that leave look risky, and the safe one is the main button.
TEST(MenuScreensTest, LeavingLooksRiskyAndStayingIsTheMainChoice) {
  test::Harness h(test::BuildMenuFixture);
  const auto look = [&](std::string_view button) { return h.AnyObject(button).GetComponent<Image>()->picture.name; };
  for (const char* risky : {"ExitConfirm", "LeaveConfirm"}) EXPECT_EQ(look(risky), art::ButtonRisky.name) << risky;
  for (const char* safe : {"ExitCancel", "LeaveCancel"}) EXPECT_EQ(look(safe), art::ButtonAccent.name) << safe;
}

TEST(MenuScreensTest, RecordsViewShowsTheStoredRecordExactly) {
  test::Harness h(test::BuildMenuFixture);
  // Four different numbers, so that two counters swapped in the text would show. They are written
  // after the scene was built, which means the view has to read the store when it opens.
  h.prefs.SetInt(prefs::MatchesWon, 2);
  h.prefs.SetInt(prefs::MatchesLose, 3);
  h.prefs.SetInt(prefs::RoundsWon, 7);
  h.prefs.SetInt(prefs::RoundsLose, 8);
  h.Tap("RecordsButton");
  EXPECT_EQ(h.TextOf("RecordText"), "Matches Won : 2\nMatches Lose : 3\nRounds Won  : 7\nRounds Lose  : 8");
  h.Tap("RecordsButton");
  EXPECT_FALSE(h.Shown("RecordPanel"));
  // The credits do sound on this same source, so an empty list here is a real difference between
  // the two panels.
  EXPECT_TRUE(h.Backend().ClipsOn("Bot1").empty()) << "the records view is silent";
}

TEST(MenuScreensTest, FreshStoreGetsItsDefaultsAndFourZeroCounters) {
  test::Harness h(test::BuildMenuFixture);
  h.Tap("RecordsButton");
  // The blanks before the colons belong to the expected text, which is compared character by
  // character.
  EXPECT_EQ(h.TextOf("RecordText"), "Matches Won : 0\nMatches Lose : 0\nRounds Won  : 0\nRounds Lose  : 0");
  EXPECT_EQ(h.prefs.GetString(prefs::Music), "true");
  EXPECT_EQ(h.prefs.GetString(prefs::Sound), "true");
  EXPECT_EQ(h.prefs.GetInt(prefs::CurrentCard), 0);
}

TEST(MenuScreensTest, AStoreWithoutRoundsWonKeepsTheCountersItStillHolds) {
  // Holds two of the four counters. Those must keep their values while the missing ones read as 0,
  // so filling in defaults may not reset what is there.
  MemoryPreferenceStore store;
  store.SetInt(prefs::MatchesWon, 5);
  store.SetInt(prefs::RoundsLose, 9);
  test::Harness h(test::BuildMenuFixture, {.prefs = &store});
  h.Tap("RecordsButton");
  EXPECT_EQ(h.TextOf("RecordText"), "Matches Won : 5\nMatches Lose : 0\nRounds Won  : 0\nRounds Lose  : 9");
}

TEST(MenuScreensTest, BidSliderSnapsWhenATouchEnds) {
  test::Harness h(test::BuildMenuFixture);
  // The fixture leaves the table switched off, and the slider sits below it.
  h.AnyObject("TableCanvas").SetActive(true);
  auto& slider = *h.Object("BidSlider").GetComponent<Slider>();
  // A value exactly halfway goes down and anything above goes up: 3.5 becomes 3, 3.51 becomes 4
  // and 2.2 becomes 2. Ordinary rounding would turn 3.5 into 4.
  const std::vector<std::pair<float, float>> cases{{3.5f, 3}, {3.51f, 4}, {2.2f, 2}};
  for (const auto& [released, snapped] : cases) {
    slider.SetValue(released);
    // The value was set directly, so this touch near the screen's corner only supplies the end of
    // a touch, which is what sets off the snap.
    h.TapAt({50, 50});
    EXPECT_EQ(slider.Value(), snapped) << released;
    EXPECT_EQ(h.TextOf("BidValue"), std::to_string(static_cast<int>(snapped)));
  }
  // The last line logged belongs to the last case, the release at 2.2.
  EXPECT_EQ(h.log.Lines().back(), "2 2.5");
}

}  // namespace
}  // namespace tt
