// SPDX-License-Identifier: MIT
// The start of a match from the menu: the name panel, the second mode's
// connection check and the transition, through taps and typing.
#include <gtest/gtest.h>

#include "app/GameScene.h"
#include "app/MenuPageScene.h"
#include "names/SceneNames.h"
#include "platform/scene/Animation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "prefs/PrefKeys.h"
#include "scores/LoadingSign.h"
#include "scores/ScoreBoard.h"
#include "support/Harness.h"

namespace tt {
namespace {

// Plays the menu as a user does, by tapping named objects, typing into the focused field and
// stepping time until a delayed transition is over. Without a stored name the single player button
// leads to the name panel, and a confirmed name starts the match; the second mode first needs a
// reachable network. The tests take SceneManager becoming shown as the start of the match. Every
// test has its own harness, so names stored and clips played in one do not reach another.
// EnterName does not check that the name was accepted; that is left to its caller.
class MatchStartTest : public ::testing::Test {
 protected:
  MatchStartTest() : h(BuildGameScene) { h.Frame(); }
  void EnterName(std::string_view name) {
    h.Tap(names::NameField);
    h.Type(name);
    h.Tap(names::NameOK);
  }
  test::Harness h;
};

TEST_F(MatchStartTest, AFreshStoreAsksForTheNameFirst) {
  h.Tap("SinglePlayer");
  EXPECT_TRUE(h.Shown(names::UsernamePanel));
  EXPECT_FALSE(h.Shown("SceneManager"));
  h.Tap(names::NameOK);
  EXPECT_TRUE(h.Shown(names::UsernamePanel)) << "an empty name is ignored";
  EXPECT_FALSE(h.Prefs().HasKey(prefs::UserName));
  EnterName("  Ann ");
  EXPECT_EQ(h.Prefs().GetString(prefs::UserName), "Ann") << "stored without the spaces around it";
  // Read after the OK tap, so the 0.1 s measured below is only the wait between confirming the
  // name and the match appearing.
  const double pressed = h.Now();
  ASSERT_TRUE(h.Until([&] { return h.Shown("SceneManager"); }, 1));
  EXPECT_NEAR(h.Now() - pressed, 0.1, 0.02);
  EXPECT_FALSE(h.Shown("MenuPage"));
  EXPECT_EQ(h.Object(names::TransImg).GetComponent<Animation>()->LastPlayed(), "Fade Out");
  EXPECT_EQ(h.Backend().ClipsOn("Bot1").back(), "match-start");
}

TEST_F(MatchStartTest, TheNamePanelTakesTypingAndEnterAtOnceAndKeepsTheMenuOutOfReach) {
  h.Tap("SinglePlayer");
  h.Frame();
  // Tap throws when it cannot reach its target, so the exception itself proves that the panel is
  // in the way.
  EXPECT_THROW(h.Tap("SettingsButton"), std::runtime_error) << "the panel covers the menu bar";
  h.PressEnter();
  EXPECT_TRUE(h.Shown(names::UsernamePanel)) << "Enter on an empty name is ignored, as OK is";
  h.Type("Ann");
  EXPECT_EQ(h.TextOf("NameFieldText"), "Ann") << "typed without touching the field first";
  h.PressEnter();
  EXPECT_EQ(h.Prefs().GetString(prefs::UserName), "Ann") << "Enter confirms the name";
  ASSERT_TRUE(h.Until([&] { return h.Shown("SceneManager"); }, 1));
}

// Whatever the player does on the name panel, what is typed next goes into
// the field; a name that is not taken says why, and the field shows its limit.
TEST_F(MatchStartTest, TheNameFieldKeepsTheKeyboardAndSaysWhatItWants) {
  h.Tap("SinglePlayer");
  h.Frame();
  EXPECT_EQ(h.TextOf(names::NameCounter), "0/16");
  h.Tap(names::NameOK);
  EXPECT_EQ(h.TextOf(names::NameMessage), "Type your name first");
  h.Type("An");
  EXPECT_EQ(h.TextOf("NameFieldText"), "An") << "OK left the focus in the field";
  h.PressBack();
  ASSERT_TRUE(h.Shown("Warning"));
  // The advert is closed before the tap on the warning's cancel button.
  h.ads.Close();
  h.Tap("ExitCancel");
  h.Type("n");
  EXPECT_EQ(h.TextOf("NameFieldText"), "Ann") << "Escape and Stay left the focus in the field";
  EXPECT_EQ(h.TextOf(names::NameCounter), "3/16");
  // "Ann" leaves room for 13 of the 16 characters, and " of Green Gab" is exactly 13; the rest is
  // dropped.
  h.Type(" of Green Gables, Avonlea");
  EXPECT_EQ(h.TextOf("NameFieldText"), "Ann of Green Gab");
  EXPECT_EQ(h.TextOf(names::NameCounter), "16/16");
  // Sixteen deletions empty the full field, so the four spaces typed next are the whole name.
  h.Backend().Backspace(16);
  h.Frame();
  h.Type("    ");
  h.Tap(names::NameOK);
  EXPECT_FALSE(h.Prefs().HasKey(prefs::UserName)) << "a name of spaces is no name";
  EXPECT_EQ(h.TextOf(names::NameMessage), "Type your name first");
  EXPECT_TRUE(h.Shown(names::UsernamePanel));
}

TEST_F(MatchStartTest, TheSecondModeWithoutNetworkShowsTheErrorOnly) {
  h.network.SetReachable(false);
  // The Text component is switched on and off here, so the check asks for Enabled.
  EXPECT_FALSE(h.Object(names::ErrorText).GetComponent<Text>()->Enabled());
  h.Tap("MultiPlayer");
  EXPECT_TRUE(h.Object(names::ErrorText).GetComponent<Text>()->Enabled());
  EXPECT_FALSE(h.Shown(names::UsernamePanel)) << "no name panel even without a stored name";
  // Longer than the 5.3 s a connected start takes, so a match that began in spite of the error
  // would be seen.
  h.Seconds(6);
  EXPECT_TRUE(h.Shown("MenuPage"));
  EXPECT_FALSE(h.Shown("SceneManager"));
}

TEST_F(MatchStartTest, TheSecondModeLoadsForFiveSecondsAndIgnoresASecondPress) {
  // With a name stored no panel comes between, and the time taken after the tap marks the start of
  // the wait.
  h.Prefs().SetString(prefs::UserName, "Ann");
  h.Tap("MultiPlayer");
  const double pressed = h.Now();
  EXPECT_EQ(h.Object(names::TransImg).GetComponent<Animation>()->LastPlayed(), "LoadingMultiplayer");
  h.Seconds(1);
  EXPECT_TRUE(h.Shown(names::FindingPlayers)) << "the wait says what is happening";
  EXPECT_EQ(h.TextOf(names::FindingPlayers), "Finding players...");
  const float dot = Ui(h.GetScene()).Opacity(h.Object("FindingPlayersDot1"));
  h.Seconds(LoadingSign::DotSeconds);
  EXPECT_NE(Ui(h.GetScene()).Opacity(h.Object("FindingPlayersDot1")), dot) << "and its sign moves";
  // Press goes straight to the button instead of through a tap on the screen, so the mode itself
  // must refuse the second start. PlayModeName would change if it did not.
  h.Object("SinglePlayer").GetComponent<Button>()->Press();
  EXPECT_EQ(h.Object("GameManager").GetComponent<ScoreBoard>()->PlayModeName, "MultiPlayer");
  ASSERT_TRUE(h.Until([&] { return h.Shown("SceneManager"); }, 7));
  EXPECT_NEAR(h.Now() - pressed, 5.3, 0.05);
  EXPECT_EQ(h.Backend().ClipsOn("Bot1").size(), 1u) << "one start, one sound";
  h.Seconds(0.5);
  EXPECT_FALSE(h.Shown(names::FindingPlayers));
}

}  // namespace
}  // namespace tt
