// SPDX-License-Identifier: MIT
// The human seat, driven by touches at screen positions on a table whose
// hands are known: which cards can be grabbed, the drag, the play and the hand
// closing up behind it, and the last card that plays itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "seats/MiniTable.h"
#include "support/Harness.h"

namespace tt {
namespace {

// The sorted deal gives the human, after the sort and the fan:
//   AS 10S 6S 2S JH 7H 3H QC 8C 4C KD 9D 5D at x = -7.6, -6.3, ... 8.0.
// Bot1 leads with its 4th card, the ace of hearts; Bot2 follows with the king
// and Bot3 with the four, so the human follows fourth in hearts.
class HumanSeatTest : public ::testing::Test {
 protected:
  void Start(int firstSeat, std::initializer_list<int> laterDraws = {}) {
    test::MiniTableOptions options;
    options.hands = test::SortedDeal();
    h_ = std::make_unique<test::Harness>([options](Scene& s) { test::BuildMiniTable(s, options); });
    h_->random.Script({firstSeat});
    h_->random.Script(laterDraws);
    h_->Frame();
    h_->AnyObject("Table").SetActive(true);
  }

  test::Harness& H() { return *h_; }
  GameController& gc() { return *H().Object("SceneManager").GetComponent<GameController>(); }
  PlayerScript& ps() { return *H().Object("Player").GetComponent<PlayerScript>(); }
  GameObject& Card(const std::string& name) { return H().Object(name); }
  float Scale(const std::string& name) { return Card(name).LocalScale().x; }
  bool OnTable(const std::string& name) {
    const auto& table = gc().ActiveCards;
    return std::find(table.begin(), table.end(), Card(name).Ref()) != table.end();
  }
  // Resting at its glide target, within the glide's own tolerance.
  bool AtRest(const std::string& name) {
    const Vec2 target = Card(name).GetComponent<Animate>()->FinalPos;
    return Distance(Card(name).Position(), {target.x, target.y, 0}) <= 0.01f;
  }
  std::vector<std::string> Hand() {
    std::vector<std::string> out;
    for (const ObjectRef& card : ps().CardsInDeck) out.push_back(card->Name());
    return out;
  }

  // Confirms a bid as soon as the panel asks, then waits for the human's turn
  // with the bid counted.
  void BidAndWaitForTurn() {
    ASSERT_TRUE(H().Until([&] { return H().Shown("BidPanel"); }, 10));
    gc().SetBidButton();
    WaitForTurn();
  }
  void WaitForTurn() {
    ASSERT_TRUE(H().Until([&] { return gc().ct == CardTurn::Player && ps().IsBidDone; }, 30));
  }

  Vec2 Screen(float x, float y) { return H().ToScreen({x, y}); }
  void Down(float x, float y) {
    H().TouchDown(Screen(x, y));
    H().Frame();
  }
  void MoveTo(float x, float y, int frames = 1) {
    H().TouchMove(Screen(x, y));
    H().Frames(frames);
  }
  void Up() {
    H().TouchUp();
    H().Frame();
  }
  // A finger on the card, pulled up to the height, held there for a few frames.
  void Drag(const std::string& name, float toY) {
    const Vec3 at = Card(name).Position();
    Down(at.x, at.y);
    MoveTo(at.x, toY, 5);
  }

 private:
  std::unique_ptr<test::Harness> h_;
};

TEST_F(HumanSeatTest, LeadingEveryCardCanBeGrabbedAndLetGoBackIntoTheHand) {
  Start(1);
  BidAndWaitForTurn();
  for (const std::string& name : Hand()) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(AtRest(name));
    const float homeX = Card(name).Position().x;
    EXPECT_FLOAT_EQ(Scale(name), 0.25f);
    Drag(name, -3.0f);
    EXPECT_GT(Card(name).Position().y, -4.0f) << "the card follows the finger up";
    EXPECT_FALSE(OnTable(name)) << "not lifted above the play line";
    EXPECT_NEAR(Card(name).Position().x, homeX, 0.01f) << "straight up";
    EXPECT_FLOAT_EQ(Scale(name), 0.3f);
    Up();
    EXPECT_FLOAT_EQ(Scale(name), 0.25f);
    H().Frames(3);
    EXPECT_TRUE(AtRest(name)) << "glides back into its place";
    EXPECT_NEAR(Card(name).Position().x, homeX, 0.01f);
    EXPECT_FALSE(OnTable(name));
  }
  EXPECT_EQ(Hand().size(), 13u);
  EXPECT_EQ(gc().ct, CardTurn::Player);
}

TEST_F(HumanSeatTest, PlayingALeadPassesTheTurnAndClosesTheHand) {
  Start(1);
  BidAndWaitForTurn();
  H().Seconds(0.5);
  const std::size_t soundsBefore = H().Backend().ClipsOn("SceneManager").size();
  Drag("9D", -2.0f);
  ASSERT_TRUE(OnTable("9D"));
  EXPECT_EQ(ps().CardPlayed, Card("9D").Ref());
  EXPECT_FALSE(H().Shown("Pturn"));
  EXPECT_EQ(gc().BigCard, Card("9D").Ref());
  EXPECT_EQ(Card("9D").GetComponent<Sprite>()->drawingOrder, 1);
  EXPECT_FLOAT_EQ(Scale("9D"), 0.2f);
  EXPECT_EQ(ps().D_Cards, 2);
  EXPECT_EQ(H().Backend().ClipsOn("SceneManager").size(), soundsBefore + 1);
  EXPECT_EQ(H().Backend().ClipsOn("SceneManager").back(), "card-put");
  EXPECT_EQ(H().log.Lines().back(), "2") << "the turn is passed to Bot1";
  Up();
  H().Seconds(1);
  EXPECT_TRUE(AtRest("9D"));
  EXPECT_EQ(Card("9D").GetComponent<Animate>()->FinalPos, (Vec2{0, -1}));
  // Twelve cards: six to the left of the centre card, five to its right.
  const std::vector<std::string> hand = Hand();
  ASSERT_EQ(hand.size(), 12u);
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(hand[i]);
    const Vec2 place = Card(hand[i]).GetComponent<Animate>()->FinalPos;
    EXPECT_NEAR(place.x, 1.3f * static_cast<float>(i - 6), 1e-5);
    EXPECT_FLOAT_EQ(place.y, -4);
    EXPECT_TRUE(AtRest(hand[i]));
    EXPECT_FLOAT_EQ(Scale(hand[i]), 0.2f);
    EXPECT_TRUE(Card(hand[i]).GetComponent<TouchArea>()->Enabled());
  }
}

TEST_F(HumanSeatTest, FollowingOnlyTheEnabledCardsCanBeGrabbedAndTheFourthCardKeepsTheTurn) {
  Start(2, {3});
  BidAndWaitForTurn();
  ASSERT_EQ(gc().ActiveCards.size(), 3u);
  ASSERT_EQ(gc().ActiveCards.front()->Name(), "AH");
  for (const char* ruledOut : {"AS", "QC", "5D"}) {
    SCOPED_TRACE(ruledOut);
    EXPECT_FALSE(Card(ruledOut).GetComponent<TouchArea>()->Enabled());
    Drag(ruledOut, -2.0f);
    EXPECT_TRUE(AtRest(ruledOut));
    EXPECT_FALSE(OnTable(ruledOut));
    Up();
  }
  EXPECT_FLOAT_EQ(Scale("JH"), 0.25f);
  const int turnBefore = gc().TurnValue;
  Drag("3H", -2.0f);
  EXPECT_TRUE(OnTable("3H"));
  EXPECT_EQ(gc().ActiveCards.size(), 4u);
  EXPECT_EQ(gc().TurnValue, turnBefore) << "a full table passes no turn";
  EXPECT_EQ(Card("3H").GetComponent<Sprite>()->drawingOrder, 1) << "drawn at its seat number";
  Up();
  EXPECT_EQ(gc().ct, CardTurn::None);
}

// However the touches go, a card the round engine has ruled out is never
// played, even one that an earlier touch of the seat found and remembered.
TEST_F(HumanSeatTest, ARuledOutCardCanNeverBePlayed) {
  Start(2, {3});
  ASSERT_TRUE(H().Until([&] { return H().Shown("BidPanel"); }, 10));
  gc().SetBidButton();
  ASSERT_TRUE(H().Until([&] { return AtRest("AS") && Card("AS").Position().y < -3.9f; }, 10));
  auto rememberTheSpade = [&] { ps().hit = Card("AS").Ref(); };
  // A finger put down while another seat plays, held into the human's turn.
  rememberTheSpade();
  Down(-7.6f, -4);
  WaitForTurn();
  ASSERT_FALSE(Card("AS").GetComponent<TouchArea>()->Enabled());
  MoveTo(-7.6f, -2.0f, 5);
  EXPECT_FALSE(OnTable("AS"));
  Up();
  // A touch on the felt, where no card lies, then up through the hand.
  rememberTheSpade();
  Down(-7.6f, 2.5f);
  MoveTo(-7.6f, -2.0f, 5);
  EXPECT_FALSE(OnTable("AS"));
  EXPECT_FALSE(ps().hit);
  Up();
  // A touch on the spade itself.
  rememberTheSpade();
  Drag("AS", -2.0f);
  Up();
  EXPECT_FALSE(OnTable("AS"));
  EXPECT_TRUE(AtRest("AS"));
  EXPECT_FLOAT_EQ(Scale("AS"), 0.2f) << "still shown as not playable";
  EXPECT_EQ(gc().ActiveCards.size(), 3u);
  EXPECT_EQ(Hand().size(), 13u);
}

TEST_F(HumanSeatTest, TheFingerAboveTheDragCeilingDoesNotCarryTheCard) {
  Start(1);
  BidAndWaitForTurn();
  H().Seconds(0.5);
  Down(-1.1f, -4);
  MoveTo(-1.1f, -0.5f, 5);
  EXPECT_LE(Card("7H").Position().y, -3.5f) << "left where it was, not taken to the finger";
  EXPECT_FALSE(OnTable("7H"));
  MoveTo(-1.1f, -2.0f, 3);
  EXPECT_TRUE(OnTable("7H")) << "back under the ceiling, the finger carries it again";
  Up();
}

// Bot1 leads its four of diamonds, Bot2 beats it with the seven and Bot3 with
// the ten; the human's king wins, and the human leads again 3 seconds later.
TEST_F(HumanSeatTest, NoCardCanBeGrabbedForFiveSecondsAfterAPlay) {
  Start(2, {12});
  BidAndWaitForTurn();
  ASSERT_EQ(gc().BigCard->Name(), "10D");
  Drag("KD", -2.0f);
  Up();
  ASSERT_TRUE(OnTable("KD"));
  const double playedAt = H().Now();
  ASSERT_TRUE(H().Until([&] { return gc().ct == CardTurn::Player && gc().ActiveCards.empty(); }, 5));
  ASSERT_LT(H().Now(), playedAt + 4.0);
  Drag("5D", -2.0f);
  EXPECT_FALSE(OnTable("5D"));
  EXPECT_TRUE(AtRest("5D"));
  Up();
  H().Seconds(playedAt + 5.0 - H().Now());
  Drag("5D", -2.0f);
  EXPECT_TRUE(OnTable("5D"));
  Up();
}

TEST_F(HumanSeatTest, TouchesBeforeTheBidAndOnOtherSeatsTurnsChangeNothing) {
  Start(2, {3});
  ASSERT_TRUE(H().Until([&] { return AtRest("5D") && Card("5D").Position().y < -3.9f; }, 10));
  auto touchEverywhere = [&] {
    for (const std::string& name : Hand()) {
      Drag(name, -2.0f);
      Up();
    }
  };
  ASSERT_NE(gc().ct, CardTurn::Player);
  touchEverywhere();
  ASSERT_TRUE(H().Until([&] { return gc().ct == CardTurn::Player; }, 10));
  touchEverywhere();  // the human's turn, but the bid is not made
  EXPECT_EQ(ps().MousePos, (Vec2{0, 0}));
  EXPECT_EQ(Hand().size(), 13u);
  EXPECT_TRUE(gc().ActiveCards.empty());
  for (const std::string& name : Hand()) EXPECT_TRUE(AtRest(name)) << name;
}

TEST_F(HumanSeatTest, TheLastCardPlaysItselfWithoutASound) {
  Start(1);
  BidAndWaitForTurn();
  // Late in the round: one card left, the twelfth trick done.
  for (std::size_t i = 1; i < 13; ++i) ps().CardsInDeck[i]->Destroy();
  ps().CardsInDeck.resize(1);
  ps().S_Cards = 1;
  ps().H_Cards = ps().C_Cards = ps().D_Cards = 0;
  gc().RoundPlayed = 12;
  const std::size_t soundsBefore = H().Backend().ClipsOn("SceneManager").size();
  H().Frame();
  EXPECT_TRUE(OnTable("AS"));
  EXPECT_TRUE(ps().CardsInDeck.empty());
  EXPECT_EQ(ps().S_Cards, 0);
  EXPECT_FALSE(H().Shown("Pturn"));
  EXPECT_EQ(H().Backend().ClipsOn("SceneManager").size(), soundsBefore);
  H().Seconds(1);
  EXPECT_TRUE(AtRest("AS"));
  EXPECT_EQ(Card("AS").GetComponent<Animate>()->FinalPos, (Vec2{0, -1}));
  EXPECT_FLOAT_EQ(Scale("AS"), 0.2f);
}

}  // namespace
}  // namespace tt
