// SPDX-License-Identifier: MIT
// The settings for how the cards look and how fast the table plays: what the
// buttons say, what they store, what a damaged value reads as, and that the
// faces are painted again when their look changes.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/ArtNames.h"
#include "menus/MenuFixture.h"
#include "platform/fakes/MemoryPreferenceStore.h"
#include "platform/fakes/RecordingLog.h"
#include "prefs/PrefKeys.h"
#include "prefs/Preferences.h"
#include "support/Harness.h"

namespace tt {
namespace {

// Drives the settings panel of the menu fixture and compares three things: the button labels, the
// preference store and the pictures the backend was asked to repaint. Tests that need stored
// values create the store first and hand it to the harness by pointer, so it outlives the harness
// and can be read, damaged beforehand or given to a second one.
TEST(PlayOptionsTest, EachButtonFlipsItsSettingStoresItAndSaysWhatIsChosen) {
  MemoryPreferenceStore store;
  {
    // The inner block destroys this harness before the next is built on the same store, which is
    // what makes the second one count as a restart.
    test::Harness h(test::BuildMenuFixture, {.prefs = &store});
    test::OpenSettings(h);
    EXPECT_EQ(h.TextOf("FourColourButtonLabel"), "Four colours: Off");
    EXPECT_EQ(h.TextOf("LargeIndexButtonLabel"), "Large index: Off");
    EXPECT_EQ(h.TextOf("PaceButtonLabel"), "Pace: Normal");
    EXPECT_FALSE(store.HasKey(prefs::FourColourDeck)) << "nothing is written until the player chooses";
    // Counted after the panel is open, so sounds made on the way there do not enter the three
    // expected below.
    const auto taps = h.Backend().ClipsOn("Bot1").size();
    h.Tap("FourColourButton");
    h.Tap("LargeIndexButton");
    h.Tap("PaceButton");
    EXPECT_EQ(h.Backend().ClipsOn("Bot1").size(), taps + 3) << "each press taps";
    EXPECT_EQ(h.TextOf("FourColourButtonLabel"), "Four colours: On");
    EXPECT_EQ(h.TextOf("LargeIndexButtonLabel"), "Large index: On");
    EXPECT_EQ(h.TextOf("PaceButtonLabel"), "Pace: Fast");
    // The two switches are stored as text and the pace as a number, 0 for Normal and 1 for Fast.
    // The damaged values further down rely on this difference.
    EXPECT_EQ(store.GetString(prefs::FourColourDeck), "true");
    EXPECT_EQ(store.GetString(prefs::LargeIndex), "true");
    EXPECT_EQ(store.GetInt(prefs::Pace), 1);
  }
  test::Harness h(test::BuildMenuFixture, {.prefs = &store});
  test::OpenSettings(h);
  EXPECT_EQ(h.TextOf("FourColourButtonLabel"), "Four colours: On") << "kept after a restart";
  EXPECT_EQ(h.TextOf("PaceButtonLabel"), "Pace: Fast");
  h.Tap("PaceButton");
  h.Tap("LargeIndexButton");
  // Turning a setting back writes its value, 0 or "false", and does not remove the key.
  EXPECT_EQ(store.GetInt(prefs::Pace), 0);
  EXPECT_EQ(store.GetString(prefs::LargeIndex), "false");
  EXPECT_EQ(h.TextOf("LargeIndexButtonLabel"), "Large index: Off");
}

TEST(PlayOptionsTest, TheFacesArePaintedAgainInTheNewLookAndOnlyWhenTheDeckChanges) {
  test::Harness h(test::BuildMenuFixture);
  test::OpenSettings(h);
  h.Tap("PaceButton");
  EXPECT_TRUE(h.Backend().Repainted().empty()) << "the pace changes no picture";
  h.Tap("FourColourButton");
  const std::vector<PictureRecipe>& repainted = h.Backend().Repainted();
  ASSERT_EQ(repainted.size(), 52u);
  for (const PictureRecipe& r : repainted) {
    // Searching backwards from position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(r.name.rfind("face/", 0), 0u) << r.name;
    EXPECT_TRUE(r.fitsScreen) << "painted at the screen's size, as at start-up";
  }
  h.Tap("LargeIndexButton");
  // The list keeps growing: 52 faces from the first change and 52 from this one.
  EXPECT_EQ(h.Backend().Repainted().size(), 104u);
}

TEST(PlayOptionsTest, DamagedValuesReadAsTheDefaultAndAreNamedOnTheLog) {
  // Each case puts one bad value into an empty store. The log must hold the exact line, and all
  // three labels must show their defaults.
  const struct {
    const char* what;
    void (*store)(PreferenceStore&);
    const char* logged;
  } cases[] = {
      {"a switch of other text", [](PreferenceStore& s) { s.SetString(prefs::FourColourDeck, "yes"); },
       "Stored FourColourDeck ignored (it is neither true nor false)"},
      {"a switch holding a number", [](PreferenceStore& s) { s.SetInt(prefs::LargeIndex, 1); },
       "Stored LargeIndex ignored (it holds a number, not text)"},
      {"a pace out of range", [](PreferenceStore& s) { s.SetInt(prefs::Pace, 2); },
       "Stored Pace ignored (2 is outside 0 to 1)"},
      {"a pace in text", [](PreferenceStore& s) { s.SetString(prefs::Pace, "1"); },
       "Stored Pace ignored (it holds text, not a number)"},
  };
  for (const auto& c : cases) {
    MemoryPreferenceStore store;
    c.store(store);
    RecordingLog log;
    prefs::ReportIgnoredValues(store, log);
    EXPECT_TRUE(std::find(log.Lines().begin(), log.Lines().end(), c.logged) != log.Lines().end()) << c.what;
    test::Harness h(test::BuildMenuFixture, {.prefs = &store});
    test::OpenSettings(h);
    EXPECT_EQ(h.TextOf("FourColourButtonLabel"), "Four colours: Off") << c.what;
    EXPECT_EQ(h.TextOf("LargeIndexButtonLabel"), "Large index: Off") << c.what;
    EXPECT_EQ(h.TextOf("PaceButtonLabel"), "Pace: Normal") << c.what;
  }
}

}  // namespace
}  // namespace tt
