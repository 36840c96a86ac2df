// Cards the human may not play are drawn dim on the human's turn, and the
// whole hand is bright again the moment the human has played.
#include <gtest/gtest.h>

#include "platform/Sprite.h"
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

}  // namespace
}  // namespace tt
