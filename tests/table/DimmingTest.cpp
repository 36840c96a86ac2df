// SPDX-License-Identifier: MIT
// Cards the human may not play are drawn dim on the human's turn, and the
// whole hand is dim while it takes no card: on the other seats' turns, in the
// moments after the bid and after each play, and under the score sheet.
#include <gtest/gtest.h>

#include "app/GameScene.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/TouchArea.h"
#include "platform/ui/UiSystem.h"
#include "prefs/PrefKeys.h"
#include "round/GameController.h"
#include "seats/PlayerScript.h"
#include "support/Harness.h"
#include "support/TableDriver.h"

namespace tt {
namespace {

int DimmedInHand(const PlayerScript& human) {
  int dimmed = 0;
  for (const ObjectRef& card : human.CardsInDeck) dimmed += card && card->GetComponent<Sprite>()->dimmed;
  return dimmed;
}

// Play on the real menu, with a name already given; false if the table did not show.
bool PlayFromTheMenu(test::Harness& h) {
  h.Prefs().SetString(prefs::UserName, "Ann");
  h.Tap("SinglePlayer");
  return h.Until([&] { return h.Shown("SceneManager") && !h.Shown("MenuPage"); }, 10);
}

TEST(DimmingTest, RuledOutCardsAreDimUntilTheHumanPlays) {
  test::Harness h(test::BuildTableScene, {.seed = 7});
  test::TableDriver table(h);
  const auto followingWithCardsRuledOut = [&] {
    const GameController& engine = table.Engine();
    const PlayerScript& human = table.Human();
    return engine.ct == CardTurn::Player && !engine.ActiveCards.empty() && human.IsBidDone && human.OnlyOnce &&
           DimmedInHand(human) > 0;
  };
  ASSERT_TRUE(table.PlayUntil(followingWithCardsRuledOut, 3));
  for (GameObject* card : table.EnabledHandCards()) {
    EXPECT_FALSE(card->GetComponent<Sprite>()->dimmed) << card->Name() << " may be played";
  }
  ASSERT_TRUE(table.PlayAnEnabledCard());
  EXPECT_EQ(table.Engine().ct, CardTurn::Player) << "the turn moves on only a second later";
  EXPECT_EQ(DimmedInHand(table.Human()), static_cast<int>(table.Human().CardsInDeck.size()))
      << "the hand takes no card for a moment after a play";
}

// After the bid the hand takes no card for a few seconds, even once the turn
// has come back: it looks so until it does.
TEST(DimmingTest, TheHandIsDimUntilItTakesACard) {
  test::Harness h(test::BuildTableScene, {.seed = 7});
  test::TableDriver table(h);
  ASSERT_TRUE(h.Until([&] { return h.Shown("BidPanel"); }, 30));
  const PlayerScript& human = table.Human();
  EXPECT_EQ(DimmedInHand(human), 13) << "while the bid is asked for";
  table.MakeBid(3);
  h.Frame();
  EXPECT_FALSE(human.IsBidDone);
  EXPECT_EQ(DimmedInHand(human), 13) << "in the seconds after the bid";
  ASSERT_TRUE(h.Until([&] { return table.Engine().ct == CardTurn::Player && human.IsBidDone; }, 30));
  h.Frame();
  EXPECT_EQ(DimmedInHand(human), 13 - static_cast<int>(table.EnabledHandCards().size()))
      << "once it takes a card, only the cards it may not play";
}

// The first round's score sheet, opened and closed on the human's turn: the
// turn comes back with the same cards dimmed and out of reach, and the table's
// totals still read as they did.
TEST(DimmingTest, TheSheetClosedMidTurnGivesTheTurnBackDimmed) {
  test::Harness h(BuildGameScene, {.seed = 7});
  ASSERT_TRUE(PlayFromTheMenu(h));
  test::TableDriver table(h);
  const auto following = [&] {
    const GameController& engine = table.Engine();
    return engine.ct == CardTurn::Player && !engine.ActiveCards.empty() && table.Human().IsBidDone &&
           table.Human().OnlyOnce && DimmedInHand(table.Human()) > 0 && engine.RoundPlayed < 12;
  };
  ASSERT_TRUE(table.PlayUntil(following, 3));
  const int dimmed = DimmedInHand(table.Human());
  h.Tap("ScoreSheetButton");
  ASSERT_TRUE(h.Shown("ScoreCardPanel"));
  EXPECT_EQ(h.TextOf("Total1"), "0") << "an empty total reads as the table's";
  EXPECT_EQ(DimmedInHand(table.Human()), static_cast<int>(table.Human().CardsInDeck.size())) << "dim under the sheet";
  h.Tap("OKbutton");
  ASSERT_TRUE(h.Until([&] { return table.Engine().ct == CardTurn::Player; }, 5));
  h.Frame();
  EXPECT_EQ(DimmedInHand(table.Human()), dimmed);
  for (const ObjectRef& card : table.Human().CardsInDeck) {
    EXPECT_EQ(card->GetComponent<TouchArea>()->Enabled(), !card->GetComponent<Sprite>()->dimmed) << card->Name();
  }
  EXPECT_EQ(h.TextOf("ScreenScore1"), "0");
}

// The score-sheet button opens its view only on the player's turn; pressed
// before, it waits for it, and looks so.
TEST(DimmingTest, TheScoreSheetButtonIsDimWhileItsViewWouldWait) {
  test::Harness h(BuildGameScene, {.seed = 7});
  ASSERT_TRUE(PlayFromTheMenu(h));
  test::TableDriver table(h);
  const auto opacity = [&] { return Ui(h.GetScene()).Opacity(h.Object("ScoreSheetButton")); };
  ASSERT_TRUE(table.PlayUntil([&] { return table.Engine().ct != CardTurn::Player && table.Engine().RoundPlayed > 0; }, 3));
  h.Frame();
  EXPECT_LT(opacity(), 1) << "a computer seat's turn";
  const auto mayPlay = [&] {
    return table.Engine().ct == CardTurn::Player && table.Human().IsBidDone && table.Human().OnlyOnce;
  };
  ASSERT_TRUE(h.Until(mayPlay, 30));
  h.Frame();
  EXPECT_EQ(opacity(), 1) << "the player's turn";
  h.Tap("ScoreSheetButton");
  EXPECT_TRUE(h.Shown("ScoreCardPanel")) << "it opens at once";
}

}  // namespace
}  // namespace tt
