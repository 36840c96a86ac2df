// SPDX-License-Identifier: MIT
// The menu, its panels and its dialogs walked by the keys alone: Tab and the
// arrows move the ring from control to control, Enter or Space presses.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameScene.h"
#include "platform/fakes/MemoryPreferenceStore.h"
#include "platform/scene/UiRect.h"
#include "platform/ui/UiSystem.h"
#include "prefs/PrefKeys.h"
#include "support/Harness.h"

namespace tt {
namespace {

// The controls Tab visits from the game's own stop until it comes back to it.
std::vector<std::string> TabCycle(test::Harness& h, Key key = Key::Tab) {
  // Walks on to the stop where no control has the focus, so the list starts at the same place
  // wherever the ring was before. The limit of 40 ends the loop if that stop is never reached.
  for (int i = 0; i < 40 && !h.KeyFocusName().empty(); ++i) h.PressKey(key);
  std::vector<std::string> visited;
  for (int i = 0; i < 40; ++i) {
    h.PressKey(key);
    // The empty stop closes the cycle and is not part of the list.
    if (h.KeyFocusName().empty()) break;
    visited.push_back(h.KeyFocusName());
  }
  return visited;
}

// Has the name in place before the scene is built, so a press on Play is not held up by the name
// panel. Tests declare it ahead of the harness, which works on it until it is destroyed.
struct NamedStore : MemoryPreferenceStore {
  NamedStore() { SetString(prefs::UserName, "Ann"); }
};

bool Has(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(KeysTest, TabWalksTheMenuInReadingOrderAndTheRingFollows) {
  NamedStore store;
  test::Harness h(BuildGameScene, {.prefs = &store});
  h.Frame();
  const std::vector<std::string> menu{"SinglePlayer",  "MultiPlayer",     "SettingsButton", "CardBacksButton",
                                      "RecordsButton", "HowToPlayButton", "CreditsButton",  "ShareButton",
                                      "RateButton",    "ExitButton"};
  EXPECT_EQ(TabCycle(h), menu) << "and after the last, back to no control";
  EXPECT_EQ(TabCycle(h, Key::BackTab), std::vector<std::string>(menu.rbegin(), menu.rend()));
  // The arrows step through the same order as Tab: Right goes on from SinglePlayer to MultiPlayer,
  // Down on to SettingsButton, and Left back to MultiPlayer.
  h.PressKey(Key::Tab);
  h.PressKey(Key::Right);
  EXPECT_EQ(h.KeyFocusName(), "MultiPlayer");
  h.PressKey(Key::Down);
  EXPECT_EQ(h.KeyFocusName(), "SettingsButton");
  h.PressKey(Key::Left);
  h.Frame();  // the ring is placed in the frame after the focus moved
  EXPECT_EQ(h.KeyFocusName(), "MultiPlayer");
  ASSERT_TRUE(h.Shown("FocusRing"));
  const UiSystem& ui = Ui(h.GetScene());
  const Rect ring = ui.ScreenRect(h.Object("FocusRing"));
  const Rect button = ui.ScreenRect(h.Object("MultiPlayer"));
  // Two opposite corners, taken one pixel inside the button, are enough to show that the ring
  // encloses it. The width check then bounds it from above: a button 200 wide allows a ring of
  // less than 260.
  EXPECT_TRUE(ring.Contains({button.x + 1, button.y + 1}) && ring.Contains({button.x + button.width - 1,
                                                                             button.y + button.height - 1}));
  EXPECT_LT(ring.width, button.width * 1.3f) << "snug round the control";
  h.TapAt({5, 5});
  EXPECT_EQ(h.KeyFocusName(), "") << "a touch puts the ring away";
  EXPECT_FALSE(h.Shown("FocusRing"));
}

TEST(KeysTest, TheSettingsTrayOpensAndItsSwitchesFlipByKeys) {
  NamedStore store;
  test::Harness h(BuildGameScene, {.prefs = &store});
  ASSERT_TRUE(h.TabTo("SettingsButton"));
  h.PressEnter();
  // The tray's opening clip has to run before its switches are collected.
  h.Seconds(0.5);
  const std::vector<std::string> cycle = TabCycle(h);
  for (const char* name : {"MusicButton", "SoundButton", "FourColourButton", "LargeIndexButton", "PaceButton",
                           "SettingsClose"}) {
    EXPECT_TRUE(Has(cycle, name)) << name;
  }
  ASSERT_TRUE(h.TabTo("FourColourButton"));
  h.PressKey(Key::Space);
  EXPECT_EQ(store.GetString(prefs::FourColourDeck), "true") << "Space presses as Enter does";
  // Down moves from the four-colour switch to the large-index one, which the stored value below
  // confirms.
  h.PressKey(Key::Down);
  h.PressEnter();
  EXPECT_EQ(store.GetString(prefs::LargeIndex), "true");
  ASSERT_TRUE(h.TabTo("SettingsClose"));
  h.PressEnter();
  h.Seconds(0.5);
  EXPECT_FALSE(h.Shown("SettingsPanel"));
}

TEST(KeysTest, ADialogKeepsTheKeysToItselfAndEscapeStaysTheBackKey) {
  NamedStore store;
  test::Harness h(BuildGameScene, {.prefs = &store});
  // Puts the ring on a menu control first, so that there is a focus for the dialog to take away.
  ASSERT_TRUE(h.TabTo("RecordsButton"));
  h.PressBack();
  ASSERT_TRUE(h.Shown("Warning"));
  EXPECT_EQ(h.KeyFocusName(), "") << "the control under the dialog loses the ring";
  // The back key in the menu shows an advert first, over everything; the
  // recording service closes it when told to.
  EXPECT_EQ(TabCycle(h), (std::vector<std::string>{"AdvertClose"}));
  h.ads.Close();
  h.Frame();
  // With the advert gone the dialog is on top, and none of the menu's controls behind it may
  // appear in the walk.
  EXPECT_EQ(TabCycle(h), (std::vector<std::string>{"ExitConfirm", "ExitCancel"}));
  ASSERT_TRUE(h.TabTo("ExitCancel"));
  h.PressEnter();
  EXPECT_FALSE(h.Shown("Warning"));
  EXPECT_FALSE(h.quit.QuitRequested());
  ASSERT_TRUE(h.TabTo("HowToPlayButton"));
  h.PressEnter();
  ASSERT_TRUE(h.Shown("HowToPlayPanel"));
  EXPECT_EQ(TabCycle(h), (std::vector<std::string>{"HowToPlayClose"}));
  // TabCycle ends on the empty stop and the panel has one control, so a single Tab lands on its
  // close button.
  h.PressKey(Key::Tab);
  h.PressKey(Key::Space);
  EXPECT_FALSE(h.Shown("HowToPlayPanel"));
}

TEST(KeysTest, TheNameIsTypedAndConfirmedWithoutATouch) {
  test::Harness h(BuildGameScene);
  ASSERT_TRUE(h.TabTo("SinglePlayer"));
  h.PressEnter();
  ASSERT_TRUE(h.Shown("UsernamePanel"));
  // Typed without moving to the field first: the panel opens ready to take text.
  h.Type("Bo");
  EXPECT_TRUE(Has(TabCycle(h), "NameOK"));
  // The walk above took the focus out of the field, so it has to return before more text is typed.
  ASSERT_TRUE(h.TabTo("NameField"));
  // As the window gives it: a key and the text it types.
  h.Backend().TypeText(" ");
  // The field must take the blank from the typed text alone. If the key also counted as a press or
  // as a second blank, the stored name would not be "Bo b".
  h.PressKey(Key::Space);
  h.Type("b");
  h.PressEnter();
  h.Frame();
  EXPECT_EQ(h.prefs.GetString(prefs::UserName), "Bo b") << "Space in the field is typed, not a press";
  h.Seconds(1);
  EXPECT_FALSE(h.Shown("UsernamePanel"));
}

}  // namespace
}  // namespace tt
