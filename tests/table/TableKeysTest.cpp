// SPDX-License-Identifier: MIT
// The table by the keys: the bid set with the arrows or the digits and made
// with Enter, the hand walked with Left and Right over the cards that may be
// played, and a card played with Up or Enter.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/GameScene.h"
#include "app/ScreenProbe.h"
#include "app/TableScene.h"
#include "menus/Announcer.h"
#include "names/SceneNames.h"
#include "platform/scene/TouchArea.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiSystem.h"
#include "prefs/PrefKeys.h"
#include "round/GameController.h"
#include "seats/PlayerScript.h"
#include "support/Harness.h"
#include "support/TableDriver.h"

namespace tt {
namespace {

// Plays the table without a finger: by arrow keys, digits and Enter, and through the list kept for
// screen readers. Whether a card may be played is read from its TouchArea, the same switch that
// governs touch, so all the ways in are held to one rule. Each test first drives the game to the
// player's turn or bid, then sends keys or list presses and compares the hand and the table's
// cards before and after. The card chosen by the keys is the UiSystem's world focus, which stays
// until that card is played.
bool MayPlay(const ObjectRef& card) { return card && card->GetComponent<TouchArea>()->Enabled(); }

int RuledOut(const PlayerScript& human) {
  // MayPlay is also false for an empty reference, so the extra test of c keeps empty places from
  // being counted as ruled out.
  return static_cast<int>(std::count_if(human.CardsInDeck.begin(), human.CardsInDeck.end(),
                                        [](const ObjectRef& c) { return c && !MayPlay(c); }));
}

// A named player presses Play and the table is up.
bool SitDown(test::Harness& h) {
  h.Prefs().SetString(prefs::UserName, "Ann");
  h.Tap("SinglePlayer");
  // Hands the result back instead of asserting here, so that the caller's ASSERT_TRUE ends the
  // test itself.
  return h.Until([&] { return h.Shown("SceneManager") && !h.Shown("MenuPage"); }, 10);
}

TEST(TableKeysTest, TheBidIsSetByArrowsAndDigitsAndMadeWithEnter) {
  test::Harness h(BuildGameScene, {.seed = 7});
  h.Prefs().SetString(prefs::UserName, "Ann");
  h.Tap("SinglePlayer");
  test::TableDriver table(h);
  ASSERT_TRUE(h.Until([&] { return h.Shown(names::BidPanel); }, 20));
  const Slider& slider = *h.Object(names::BidSlider).GetComponent<Slider>();
  // Each step starts from the bid the last one left. After 7 a 1 cannot make 71 and starts again
  // at 1, the 2 that follows joins it to make 12, and Right stops at 13.
  const struct {
    Key key;
    float value;
  } steps[] = {{Key::Right, 2}, {Key::Right, 3}, {Key::Left, 2}, {Key::Digit7, 7}, {Key::Digit1, 1},
               {Key::Digit2, 12}, {Key::Right, 13}, {Key::Right, 13}, {Key::Digit4, 4}};
  for (const auto& step : steps) {
    h.PressKey(step.key);
    EXPECT_EQ(slider.Value(), step.value);
    EXPECT_EQ(h.TextOf("BidValue"), std::to_string(static_cast<int>(step.value)));
  }
  h.PressKey(Key::Digit1);
  // Typed at once, 1 and 3 would make 13, which is a bid in range. Only the pause makes the 3
  // stand alone.
  h.Seconds(1.1);
  h.PressKey(Key::Digit3);
  EXPECT_EQ(slider.Value(), 3) << "a second digit a while later is a bid of its own";
  h.PressEnter();
  EXPECT_EQ(table.Human().BidMade, 3);
  EXPECT_FALSE(h.Shown(names::BidPanel));
}

TEST(TableKeysTest, LeftAndRightSkipRuledOutCardsAndReachingForOneSaysWhy) {
  test::Harness h(test::BuildTableScene, {.seed = 7});
  test::TableDriver table(h);
  const PlayerScript& human = table.Human();
  const GameController& engine = table.Engine();
  ASSERT_TRUE(table.PlayUntil(
      [&] {
        // The last card of the hand must be ruled out too. Otherwise a step to the right of the
        // last playable card would find nothing to explain, and no hint would show.
        return engine.ct == CardTurn::Player && !engine.ActiveCards.empty() && engine.ActiveCards.size() < 4 &&
               human.IsBidDone && human.OnlyOnce && table.HandSettled() && RuledOut(human) > 0 &&
               !MayPlay(human.CardsInDeck.back());
      },
      3));
  const UiSystem& ui = Ui(h.GetScene());
  std::vector<GameObject*> visited;
  // Fourteen presses are one more than a full hand of 13. The walk ends sooner when the focus
  // stays where it was, and that last press is the one that reaches for a ruled-out card.
  for (int i = 0; i < 14; ++i) {
    h.PressKey(Key::Right);
    if (!visited.empty() && ui.WorldFocus() == visited.back()) break;
    visited.push_back(ui.WorldFocus());
  }
  EXPECT_EQ(visited, table.EnabledHandCards()) << "every playable card in turn, left to right, no other";
  EXPECT_TRUE(h.Shown(table::Hint)) << "a step past the last playable card reaches a ruled-out one";
  EXPECT_EQ(visited.back()->LocalScale().x, 0.3f) << "the chosen card is drawn as one held";
  GameObject* chosen = visited.back();
  // Counted before the key, as engine refers to the live table and its size changes with the play.
  const std::size_t onTable = engine.ActiveCards.size();
  h.PressKey(Key::Up);
  EXPECT_EQ(engine.ActiveCards.size(), onTable + 1);
  EXPECT_EQ(engine.ActiveCards.back().Get(), chosen);
  EXPECT_EQ(ui.WorldFocus(), nullptr);
}

TEST(TableKeysTest, EnterPlaysTheChosenCardButNotWhileTheLeaveDialogIsOpen) {
  test::Harness h(BuildGameScene, {.seed = 7});
  ASSERT_TRUE(SitDown(h));
  test::TableDriver table(h);
  const PlayerScript& human = table.Human();
  const GameController& engine = table.Engine();
  ASSERT_TRUE(table.PlayUntil(
      [&] { return engine.ct == CardTurn::Player && human.IsBidDone && human.OnlyOnce && table.HandSettled(); }, 3));
  // Nothing is chosen yet, so Left comes in from the right end of the hand. Ruled-out cards there
  // are passed over.
  h.PressKey(Key::Left);
  GameObject* chosen = Ui(h.GetScene()).WorldFocus();
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(chosen, table.EnabledHandCards().back()) << "Left first chooses the rightmost playable card";
  h.Frame();
  ASSERT_TRUE(h.Shown("FocusRing")) << "the chosen card is ringed";
  const Rect ring = Ui(h.GetScene()).ScreenRect(h.Object("FocusRing"));
  EXPECT_TRUE(ring.Contains(h.ToScreen({chosen->Position().x, chosen->Position().y})));
  const std::size_t inHand = human.CardsInDeck.size();
  h.Tap("BackButton");
  ASSERT_TRUE(h.Shown("BackWarning"));
  h.PressKey(Key::Up);
  // Up would play the chosen card if the dialog were not open, so an unchanged hand shows that the
  // dialog holds the key back.
  EXPECT_EQ(human.CardsInDeck.size(), inHand) << "nothing is played under the dialog";
  h.Tap("LeaveCancel");
  // No arrow is pressed again after the dialog closes: the choice made before it opened is still
  // there, and Enter plays that very card.
  h.PressEnter();
  EXPECT_EQ(human.CardsInDeck.size(), inHand - 1);
  EXPECT_EQ(engine.ActiveCards.back().Get(), chosen);
  h.Frame();
  EXPECT_FALSE(h.Shown("FocusRing"));
}

// The screen reader's list of the page, as the game gives it: the reachable
// buttons with their captions, the hand with what may be played; pressing or
// playing through it does what a touch would, and nothing it may not.
TEST(TableKeysTest, TheScreenReadersListMirrorsTheHandAndTheControlsAndActsAsATouch) {
  test::Harness h(BuildGameScene, {.seed = 7});
  ASSERT_TRUE(SitDown(h));
  test::TableDriver table(h);
  const PlayerScript& human = table.Human();
  const GameController& engine = table.Engine();
  ASSERT_TRUE(table.PlayUntil(
      [&] {
        return engine.ct == CardTurn::Player && !engine.ActiveCards.empty() && human.IsBidDone && human.OnlyOnce &&
               table.HandSettled() && RuledOut(human) > 0;
      },
      3));
  Scene& scene = h.GetScene();
  // A copy of the list as it stands now. It does not follow the plays and presses below, so all
  // the searches in it come first.
  const std::string mirror = MirrorScreen(scene);
  EXPECT_NE(mirror.find("{\"name\":\"BackButton\",\"label\":\"Menu\"}"), std::string::npos) << mirror;
  EXPECT_NE(mirror.find("{\"name\":\"LastTrickButton\",\"label\":\"Last trick\"}"), std::string::npos);
  GameObject* ruledOut = nullptr;
  for (const ObjectRef& card : human.CardsInDeck) {
    const std::string entry = "{\"card\":\"" + card->Name() + "\",\"words\":\"" +
                              Announcer::CardWords(card->Name()) + "\",\"playable\":" +
                              (MayPlay(card) ? "true" : "false") + "}";
    EXPECT_NE(mirror.find(entry), std::string::npos) << entry;
    // Ends up as the last ruled-out card in the hand. PlayUntil waited for at least one, so the
    // pointer is set by the time it is used.
    if (!MayPlay(card)) ruledOut = card.Get();
  }
  const std::size_t inHand = human.CardsInDeck.size();
  PlayFromMirror(scene, ruledOut->Name());
  EXPECT_EQ(human.CardsInDeck.size(), inHand) << "a card that may not be played stays";
  GameObject* playable = table.EnabledHandCards().front();
  PlayFromMirror(scene, playable->Name());
  // No frame is run in between, so a play through the list must take the card out of the hand
  // within the call.
  EXPECT_EQ(human.CardsInDeck.size(), inHand - 1);
  EXPECT_EQ(engine.ActiveCards.back().Get(), playable);
  PressFromMirror(scene, "BackButton");
  h.Frame();
  EXPECT_TRUE(h.Shown("BackWarning"));
  // This button was in the list taken earlier, when no dialog was open. Pressing it by name now
  // must do nothing, so the check is made at the press and not only when the list is drawn up.
  PressFromMirror(scene, "LastTrickButton");
  h.Frame();
  EXPECT_FALSE(h.Shown("LastTrickPanel")) << "a control under the dialog cannot be pressed through the list";
  PressFromMirror(scene, "LeaveCancel");
  h.Frame();
  EXPECT_FALSE(h.Shown("BackWarning")) << "the dialog's own button closes it, as a tap does";
}

}  // namespace
}  // namespace tt
