// Cards the human may not play are drawn dim on the human's turn, and the
// whole hand is bright again the moment the human has played.
#include <gtest/gtest.h>

#include "app/GameScene.h"
#include "platform/Sprite.h"
#include "platform/TouchArea.h"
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
  EXPECT_EQ(DimmedInHand(table.Human()), 0);
}

// The first round's score sheet, opened and closed on the human's turn: the
// turn comes back with the same cards dimmed and out of reach, and the table's
// totals still read as they did.
TEST(DimmingTest, TheSheetClosedMidTurnGivesTheTurnBackDimmed) {
  test::Harness h(BuildGameScene, {.seed = 7});
  h.Prefs().SetString(prefs::UserName, "Ann");
  h.Tap("SinglePlayer");
  ASSERT_TRUE(h.Until([&] { return h.Shown("SceneManager") && !h.Shown("MenuPage"); }, 10));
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
  EXPECT_EQ(DimmedInHand(table.Human()), dimmed) << "dim under the sheet";
  h.Tap("OKbutton");
  h.Frame();
  EXPECT_EQ(DimmedInHand(table.Human()), dimmed) << "and as the sheet closes";
  ASSERT_TRUE(h.Until([&] { return table.Engine().ct == CardTurn::Player; }, 5));
  h.Frame();
  EXPECT_EQ(DimmedInHand(table.Human()), dimmed);
  for (const ObjectRef& card : table.Human().CardsInDeck) {
    EXPECT_EQ(card->GetComponent<TouchArea>()->Enabled(), !card->GetComponent<Sprite>()->dimmed) << card->Name();
  }
  EXPECT_EQ(h.TextOf("ScreenScore1"), "0");
}

}  // namespace
}  // namespace tt
