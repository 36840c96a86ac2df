// SPDX-License-Identifier: MIT
// What the table tells a new player: the captions of each seat's numbers, a
// bid in whole tricks confirmed by Enter, the card that takes the trick, and
// why a card may not be played.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/GameScene.h"
#include "app/ScoreSheetScene.h"
#include "app/TableScene.h"
#include "cards/CardObjects.h"
#include "cards/Rules.h"
#include "names/SceneNames.h"
#include "names/SeatNames.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/TouchArea.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiSystem.h"
#include "prefs/PrefKeys.h"
#include "round/GameController.h"
#include "scores/ScoreBoard.h"
#include "seats/PlayerScript.h"
#include "support/Harness.h"
#include "support/TableDriver.h"

namespace tt {
namespace {

// Checks the help a player gets at the table: the reason a card is refused, the glow on the
// winning card, the bid slider and the numbers beside each seat. A TableDriver plays until the
// wanted moment comes, then the test acts through touches or keys and reads the screen. Expected
// reasons and winners are worked out with the functions in cards, from the same hand and table the
// engine holds. The fixed seeds keep the deals repeatable, and the helpers find a refused card and
// bring up the table.
GameObject* ARuledOutCard(const PlayerScript& human) {
  for (const ObjectRef& card : human.CardsInDeck) {
    if (card && !card->GetComponent<TouchArea>()->Enabled()) return card.Get();
  }
  return nullptr;
}

// Returns void because ASSERT_TRUE needs it. A failure leaves only this function, and the calling
// test carries on.
void StartMatch(test::Harness& h) {
  h.Prefs().SetString(prefs::UserName, "Ann");
  h.Tap("SinglePlayer");
  ASSERT_TRUE(h.Until([&] { return h.Shown("SceneManager") && !h.Shown("MenuPage"); }, 10));
}

bool FollowingWithCardsRuledOut(test::TableDriver& table) {
  const GameController& engine = table.Engine();
  const PlayerScript& human = table.Human();
  // One to three cards on the table mean that another seat led and the trick is still open, so the
  // rules can forbid some of the hand.
  return engine.ct == CardTurn::Player && !engine.ActiveCards.empty() && engine.ActiveCards.size() < 4 &&
         human.IsBidDone && human.OnlyOnce && table.HandSettled() && ARuledOutCard(human) != nullptr;
}

TEST(TableHelpTest, AReachForARuledOutCardShakesItAndSaysWhy) {
  test::Harness h(test::BuildTableScene, {.seed = 7});
  test::TableDriver table(h);
  ASSERT_TRUE(table.PlayUntil([&] { return FollowingWithCardsRuledOut(table); }, 3));
  const PlayerScript& human = table.Human();
  const GameController& engine = table.Engine();
  GameObject& card = *ARuledOutCard(human);
  // The place in CardsInDeck is also the index into the hand that ReadHand makes from it, so both
  // must come from the same unchanged list.
  const auto position = std::find(human.CardsInDeck.begin(), human.CardsInDeck.end(), card.Ref()) -
                        human.CardsInDeck.begin();
  const cards::Table onTable{engine.CardOf(engine.ActiveCards.front()), engine.CardOf(engine.BigCard)};
  const std::string why = cards::RuledOutText(
      cards::WhyRuledOut(cards::ReadHand(human.CardsInDeck, engine.CardOrder), onTable, static_cast<int>(position)),
      onTable);
  // An empty reason would match an empty label, and the comparison further down would prove
  // nothing.
  ASSERT_FALSE(why.empty());
  EXPECT_FALSE(h.Shown(table::Hint));

  const Vec3 at = card.Position();
  h.TouchDown(h.ToScreen({at.x, at.y}));
  h.Frame();
  h.TouchMove(h.ToScreen({at.x, at.y + 1}));
  h.Frame();
  EXPECT_TRUE(h.Shown(table::Hint));
  EXPECT_EQ(h.TextOf(table::Hint), why);
  // Near the card reached for, just over the hand.
  const Rect line = Ui(h.GetScene()).ScreenRect(h.Object(table::Hint));
  const Vec2 cardTop = h.ToScreen({at.x, at.y + 1.25f});
  EXPECT_LT(line.y + line.height, cardTop.y) << "the line lies over the hand";
  EXPECT_GT(line.y + line.height, cardTop.y - line.height) << "just over it";
  EXPECT_TRUE(line.x <= cardTop.x && cardTop.x <= line.x + line.width) << "over the card reached for";
  EXPECT_NE(card.Rotation(), Quat{}) << "the card shakes";
  h.TouchUp();
  h.Seconds(0.5);
  EXPECT_EQ(card.Rotation(), Quat{}) << "and comes to rest upright";
  EXPECT_EQ(card.Position().y, at.y) << "it stays in the hand";
  // RoundPlayed counts the tricks already done: after 3 of them 10 cards must remain, which shows
  // that none left the hand in this trick.
  EXPECT_EQ(human.CardsInDeck.size(), 13u - static_cast<std::size_t>(engine.RoundPlayed));
  h.Seconds(PlayerScript::HintSeconds);
  EXPECT_FALSE(h.Shown(table::Hint)) << "the line goes after a moment";
}

TEST(TableHelpTest, TheCardThatTakesTheTrickGlowsUntilTheTrickIsGathered) {
  test::Harness h(test::BuildTableScene, {.seed = 7});
  test::TableDriver table(h);
  ASSERT_TRUE(table.PlayUntil([&] { return table.Engine().ActiveCards.size() == 4; }, 3));
  h.Frame();
  const GameController& engine = table.Engine();
  ASSERT_TRUE(h.Shown(table::TrickGlow));
  const GameObject& glow = h.Object(table::TrickGlow);
  EXPECT_EQ(glow.Position(), engine.BigCard->Position());
  // The engine's winner is checked against one worked out afresh from all four cards. ReadHand
  // keeps their order, so the index it leads to fits ActiveCards.
  EXPECT_EQ(engine.BigCard.Get(), engine.ActiveCards[cards::WinningIndex(cards::ReadHand(engine.ActiveCards,
                                                                                          engine.CardOrder))].Get());
  EXPECT_TRUE(h.Until([&] { return !h.Shown(table::TrickGlow); }, 1.1)) << "gone when the trick is gathered";
  // Looked at in the moment the glow goes: the four cards are still listed, so the glow did not
  // merely vanish with an emptied table.
  EXPECT_EQ(engine.ActiveCards.size(), 4u) << "and not before it goes";
}

// The knob moves in whole tricks, its number following it, and Enter bids as
// the Bid button does.
TEST(TableHelpTest, TheBidMovesInWholeTricksAndEnterConfirmsIt) {
  test::Harness h(BuildGameScene, {.seed = 7});
  StartMatch(h);
  test::TableDriver table(h);
  ASSERT_TRUE(h.Until([&] { return h.Shown(names::BidPanel); }, 20));
  GameObject& slider = h.Object(names::BidSlider);
  const Rect r = Ui(h.GetScene()).ScreenRect(slider);
  // Bids 1 to 13 span the track in 12 equal steps: 1 is the left edge and 13 the right. A finger
  // at 4.4 is 3.4 twelfths along and must settle on 4, while 6.6 must settle on 7.
  const auto at = [&](float value) { return Vec2{r.x + r.width * (value - 1) / 12, r.Centre().y}; };
  h.TouchDown(at(1));
  h.Frame();
  h.TouchMove(at(4.4f));
  h.Frame();
  EXPECT_EQ(slider.GetComponent<Slider>()->Value(), 4);
  EXPECT_EQ(h.TextOf("BidValue"), "4") << "the number follows the knob while it moves";
  h.TouchMove(at(6.6f));
  h.Frame();
  EXPECT_EQ(h.TextOf("BidValue"), "7");
  h.TouchUp();
  h.Frame();
  h.PressEnter();
  EXPECT_EQ(table.Human().BidMade, 7);
  EXPECT_FALSE(h.Shown(names::BidPanel));
  EXPECT_EQ(h.TextOf("PlayerBidCaption"), "Bid");
  EXPECT_EQ(h.TextOf("PlayerBid"), "7");
  EXPECT_EQ(h.TextOf("PlayerWinsCaption"), "Won");
  EXPECT_EQ(h.TextOf("PlayerWins"), "0");
}

// From the second round on, a seat that has not bid yet shows no numbers, as
// in the first round, instead of a bid of nought.
TEST(TableHelpTest, ASeatShowsNoBidUntilItBidsInEveryRound) {
  test::Harness h(BuildGameScene, {.seed = 5});
  StartMatch(h);
  test::TableDriver table(h);
  const ScoreBoard& board = *h.Object("GameManager").GetComponent<ScoreBoard>();
  ASSERT_TRUE(table.PlayUntil([&] { return board.MatchesPlayed == 1; }, 3));
  h.Seconds(0.5);
  // The advert may or may not have come by now. If it shows, it has to go before the score sheet's
  // button is tapped.
  if (h.ads.Showing()) h.ads.Close();
  h.Frame();
  h.Tap(names::ScoreOK);
  h.Frame();
  for (std::string_view seat : seats::BySeatNumber) {
    EXPECT_FALSE(h.Shown(std::string(seat) + "BidText")) << seat;
  }
  const auto allBid = [&] {
    return std::all_of(seats::BySeatNumber.begin(), seats::BySeatNumber.end(),
                       [&](std::string_view seat) { return h.Shown(std::string(seat) + "BidText"); });
  };
  ASSERT_TRUE(table.PlayUntil(allBid, 2));
  // The same 2 that was handed to PlayUntil, so the two numbers must be changed together.
  EXPECT_EQ(h.TextOf("PlayerBid"), "2");
}

}  // namespace
}  // namespace tt
