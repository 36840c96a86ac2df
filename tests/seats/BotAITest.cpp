// SPDX-License-Identifier: MIT
// The computer seats: the hand taken at the start of a round, the bid, and the
// card chosen on every turn, on real hands and tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "seats/MiniTable.h"
#include "support/Harness.h"

namespace tt {
namespace {

// Drives one computer seat at a time on a small built table and checks its sorted hand, its bid
// and the card it picks. OneSeat deals the named cards, starts the seat and puts the table's cards
// in the engine's ActiveCards. A test then adjusts flags such as IsBetSet or H_turn before
// TakeTurn, because TakeTurn copies them into the match state that the engine keeps. Play wraps
// TakeTurn and waits for the card to reach the table. The round engine and the human seat are
// switched off, so turns happen when a test asks for them.
std::vector<std::string> Split(const std::string& names) {
  std::istringstream in(names);
  std::vector<std::string> out;
  for (std::string name; in >> name;) out.push_back(name);
  return out;
}

// An empty reference becomes "<gone>", so a lost card shows up in a failed comparison instead of
// being dereferenced.
std::vector<std::string> NamesOf(const std::vector<ObjectRef>& cards) {
  std::vector<std::string> out;
  for (const ObjectRef& card : cards) out.push_back(card ? card->Name() : "<gone>");
  return out;
}

// One computer seat with the given hand; the table's cards lie under "Player".
class OneSeat {
 public:
  // The hand may be in any order, but the table string must be in playing order, because its cards
  // become ActiveCards in that order and the first one counts as led.
  OneSeat(const std::string& seat, const std::string& hand, const std::string& table = "")
      : harness_([&] {
          test::MiniTableOptions options;
          options.engineRuns = false;
          options.humanSeatRuns = false;
          options.hands[0] = Split(table);
          options.hands[SeatIndex(seat)] = Split(hand);
          // The options are captured by value because the builder outlives the lambda that fills
          // them in.
          return [options](Scene& s) { test::BuildMiniTable(s, options); };
        }()),
        seat_(seat) {
    harness_.Frame();
    // The table is built inactive and switched on after a first frame, so the seats wake with the
    // screen already there.
    harness_.AnyObject("Table").SetActive(true);
    harness_.Frame();
    Bot().RunAtStart();
    // A full seat has 13 cards and 3 backs, 16 children in all; fewer means a short hand whose
    // backs have to be taken out of the cards.
    if (harness_.Object(seat_).ChildCount() < 16) KeepShortHandApart();
    for (GameObject* card : harness_.Object("Player").Children()) gc().ActiveCards.push_back(card);
    gc().BiggestCardOnTable();
    // Turn values count from 1, so Bot2, at index 2, gets 3. MatchOnTable subtracts the 1 again
    // and counts back from this seat to find who played each card on the table.
    gc().TurnValue = SeatIndex(seat) + 1;
  }

  // Static, so the constructor can call it before any member exists. The name must be one of
  // kSeatNames: an unknown one gives 4, which is outside the hands array.
  static int SeatIndex(const std::string& seat) {
    return static_cast<int>(std::find(test::kSeatNames.begin(), test::kSeatNames.end(), seat) -
                            test::kSeatNames.begin());
  }

  test::Harness& H() { return harness_; }
  BotAI& Bot() { return *harness_.Object(seat_).GetComponent<BotAI>(); }
  CardsAnim& Backs() { return *harness_.Object(seat_).GetComponent<CardsAnim>(); }
  GameController& gc() { return *harness_.Object("SceneManager").GetComponent<GameController>(); }

  // The seat's turn on the table as the test has set it up.
  void TakeTurn(Vec2 landing) {
    // Entry 0 stays null because the human seat is not running, and MatchOnTable leaves out the
    // hand of a null seat.
    std::array<const TableSeat*, 4> seats{};
    for (int i = 1; i < 4; ++i) seats[i] = harness_.Object(test::kSeatNames[i]).GetComponent<BotAI>();
    // An unset bet puts the match in its bidding phase, so a test that wants a card played must
    // set IsBetSet first.
    gc().KeepMatch(test::MatchOnTable(gc(), seats, !Bot().IsBetSet));
    Bot().BotsChance(landing);
  }

  // Takes the seat's turn and lets the card reach the table; returns its name.
  std::string Play() {
    const std::size_t before = gc().ActiveCards.size();
    TakeTurn({-1.5f, 0});
    harness_.Seconds(1.0);
    EXPECT_EQ(gc().ActiveCards.size(), before + 1);
    return gc().ActiveCards.empty() ? "" : gc().ActiveCards.back()->Name();
  }

 private:
  // A hand of fewer than 13 cards, as late in a round: the start of the round
  // took the back objects as cards; give them back to the fan.
  void KeepShortHandApart() {
    std::vector<ObjectRef>& hand = Bot().CardsInDeck;
    // This goes by name, so no card in the hand may have "Back" in its name.
    std::erase_if(hand, [](const ObjectRef& card) { return card->Name().find("Back") != std::string::npos; });
    GameObject& seat = harness_.Object(seat_);
    // BuildMiniTable adds the three backs after the cards, so they are the last three children, in
    // order.
    Backs().Back1 = seat.Child(seat.ChildCount() - 3).Ref();
    Backs().Back2 = seat.Child(seat.ChildCount() - 2).Ref();
    Backs().Back3 = seat.Child(seat.ChildCount() - 1).Ref();
  }

  // Declared before seat_ and therefore built first, which is why the initializer reads the seat
  // parameter and not seat_.
  test::Harness harness_;
  std::string seat_;
};

TEST(BotAITest, StartOfRoundTakesSortsAndCountsTheHand) {
  OneSeat seat("Bot2", "2D KH 10S AC 5S QD 9H 3C JS 4H 7D 8C 6S");
  BotAI& bot = seat.Bot();
  // Suits run spades, hearts, clubs, diamonds, each from high to low.
  EXPECT_EQ(NamesOf(bot.CardsInDeck), Split("JS 10S 6S 5S KH 9H 4H AC 8C 3C QD 7D 2D"));
  EXPECT_EQ((std::vector<int>{bot.s, bot.h, bot.c, bot.d}), (std::vector<int>{4, 3, 3, 3}));
  EXPECT_FALSE(bot.IsBetSet);
  EXPECT_TRUE(bot.TakePositions);
  EXPECT_EQ(seat.Backs().Back1->Name(), "Bot2Back1");
  EXPECT_EQ(seat.Backs().Back3->Name(), "Bot2Back3");
}

struct BidCase {
  const char* what;
  const char* hand;
  int bid;
};

// The expected bids fit one point per ace or king, one more for three or more spades with a short
// side suit, and never less than 1. "KS QS 9S 5S 3S" without hearts gives 1 + 1 = 2; all eight
// honours with three spades and two hearts give 8 + 1 = 9.
TEST(BotAITest, BidsAcesKingsAndLongTrumpsWithAShortSuit) {
  const BidCase cases[] = {
      {"no ace or king, two spades", "QS 5S QH JH 9H 8C 7C 6C 5C QD JD 9D 2D", 1},
      {"no ace or king, three spades, a short suit", "QS 5S 3S QH JH 9H 8H 7C 6C 5C 4C QD JD", 1},
      {"three honours, no short suit", "AS KS 5S 3S AH 9H 2H QC 7C 3C JD 8D 4D", 3},
      {"five spades, no hearts", "KS QS 9S 5S 3S QC JC 9C 8C QD JD 9D 8D", 2},
      {"two spades never score the extra point", "AS 2S AH KH QH JH 10H 9H 8H 7H 6H AC AD", 5},
      {"every ace and king", "AS KS 2S AH KH AC KC AD KD 5D 4D 3D 2D", 9},
      {"tens and queens do not count", "10S QS 3S 10H QH 9H 10C QC 9C 10D QD 9D 8D", 1},
  };
  for (const BidCase& c : cases) {
    SCOPED_TRACE(c.what);
    OneSeat seat("Bot1", c.hand);
    seat.TakeTurn({-1.5f, 0});
    EXPECT_TRUE(seat.Bot().IsBetSet);
    EXPECT_EQ(seat.Bot().BidMade, c.bid);
    EXPECT_TRUE(seat.H().Shown("Bot1BidText"));
    EXPECT_EQ(seat.H().TextOf("Bot1BidTextBid"), std::to_string(c.bid));
    seat.H().Seconds(2);
    EXPECT_TRUE(seat.gc().ActiveCards.empty()) << "a bid plays no card";
  }
}

struct ChoiceCase {
  const char* what;
  const char* seat;
  const char* hand;
  const char* table;  // in playing order; the first card led
  int tallyHearts;
  const char* played;
};

// Each row gets a fresh table. In the trumped trick "5H 2S", 8H is expected from QH 8H 3H: it is
// the cheapest heart above the led five, though the spade still holds the trick. Over "KH 7S" the
// 10S is expected, as 6S and 3S are both below the seven.
TEST(BotAITest, ChoosesItsCardByTheRulesOfTheSeat) {
  const ChoiceCase cases[] = {
      {"the only card of the led suit", "Bot1", "AS 5S 7H 9C 4C", "KH", 0, "7H"},
      {"the king plays the top of the suit over a higher card", "Bot2", "KH 9H 3H", "5H AH", 0,
       "KH"},
      {"the king with the ace plays the ace", "Bot3", "AH KH 2H", "5H", 0, "AH"},
      {"the king plays the top of the suit over a trump", "Bot1", "KH 9H 3H", "5H 2S", 0, "KH"},
      {"ace without king on the first seat", "Bot1", "AH 9H 3H", "10H", 0, "AH"},
      {"ace without king on the second seat", "Bot2", "AH 9H 3H", "10H", 0, "AH"},
      {"ace without king on the last seat beats cheaply", "Bot3", "AH JH 3H", "10H", 0, "JH"},
      {"the last seat needs the ace to beat", "Bot3", "AH JH 3H", "10H QH", 0, "AH"},
      {"no card beats: the lowest", "Bot2", "QH 9H 3H", "10H AH", 0, "3H"},
      {"cheapest card that beats", "Bot2", "QH 9H 3H", "2H 8H", 0, "9H"},
      {"trumped trick: beat the led card", "Bot2", "QH 8H 3H", "5H 2S", 0, "8H"},
      {"trumped trick: nothing beats the led card", "Bot2", "4H 3H", "9H 2S", 0, "3H"},
      {"no led suit: the lowest spade", "Bot1", "10S 6S 3S 9C", "KH", 0, "3S"},
      {"over-trump with the lowest spade that does", "Bot2", "10S 6S 3S 9C", "KH 7S", 0, "10S"},
      {"no spade over-trumps: the lowest", "Bot2", "10S 6S 3S 9C", "KH QS", 0, "3S"},
      {"discard from the longest side suit, hearts", "Bot1",
       "QH 9H 6H 4H KC 5C JD 8D 2D", "AS", 1, "4H"},
      {"discard from the longest side suit, clubs", "Bot1", "QH 4H KC 9C 7C 5C JD 8D 2D", "AS", 1,
       "5C"},
      {"tally equal, lengths equal: the highest card", "Bot1", "QH 7H 2H AC 5C 3C KD 9D 4D", "AS",
       0, "AC"},
      {"tally equal, lengths equal: the latest of the highest", "Bot1",
       "KH 7H 2H KC 5C 3C KD 9D 4D", "AS", 0, "KD"},
      {"tally equal, lengths unequal: the last card", "Bot1", "QH 7H AC 5C 3C KD 9D 4D", "AS", 0,
       "4D"},
      {"spades led to a one-suit hand: the lowest", "Bot2", "9H 5H 2H", "QS", 0, "2H"},
      {"spades led to a one-suit hand with the king", "Bot3", "KH 5H 2H", "QS", 0, "KH"},
      {"spades led to a one-suit hand with the ace, first seat", "Bot1", "AH 5H 2H", "QS", 0,
       "AH"},
      {"spades led to a one-suit hand with the ace, last seat", "Bot3", "AH 5H 2H", "QS", 0, "2H"},
  };
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.what);
    OneSeat seat(c.seat, c.hand, c.table);
    seat.Bot().IsBetSet = true;
    // Must be set before Play, which copies the tally into the match state.
    seat.gc().H_turn = c.tallyHearts;
    EXPECT_EQ(seat.Play(), c.played);
    const std::vector<std::string> left = NamesOf(seat.Bot().CardsInDeck);
    EXPECT_EQ(std::count(left.begin(), left.end(), c.played), 0) << "the card left the hand";
  }
}

TEST(BotAITest, PlayedCardGoesToTheLandingPointAndIsCounted) {
  OneSeat seat("Bot2", "QH 8H 3H 4C", "5H");
  seat.Bot().IsBetSet = true;
  seat.TakeTurn({0, 1.5f});
  // Only the led 5H is there so far.
  EXPECT_TRUE(seat.gc().ActiveCards.size() == 1) << "the card comes a second later";
  seat.H().Seconds(1.0);
  GameObject& card = seat.H().Object("8H");
  EXPECT_EQ(card.GetComponent<Sprite>()->drawingOrder, 2);
  EXPECT_EQ(seat.Bot().h, 2);
  EXPECT_EQ(seat.gc().BigCard, card.Ref());
  EXPECT_EQ(seat.H().Backend().ClipsOn("SceneManager"), std::vector<std::string>{"card-put"});
  EXPECT_EQ(seat.H().log.Lines().back(), "0x2");
  // The card counts as played before it arrives, so the glide gets up to two more seconds.
  EXPECT_TRUE(seat.H().Until([&] { return card.Position() == Vec3{0, 1.5f, 0}; }, 2));
}

TEST(BotAITest, LeadsARandomCardOfTheWholeHand) {
  OneSeat seat("Bot1", "AS 5S 7H 9C 4C");
  seat.Bot().IsBetSet = true;
  // The scripted draw is an index into the sorted hand AS 5S 7H 9C 4C, so 3 picks 9C.
  seat.H().random.Script({3});
  EXPECT_EQ(seat.Play(), "9C");
  EXPECT_EQ(seat.H().random.Calls().back(), (RecordingRandom::Call{0, 5, 3}));
  // An empty table makes the seat lead again; otherwise it would have to follow its own card.
  seat.gc().ActiveCards.clear();
  seat.H().random.Script({0});
  EXPECT_EQ(seat.Play(), "AS");
  seat.gc().ActiveCards.clear();
  const std::size_t draws = seat.H().random.Calls().size();
  // 9C and AS are gone, so the first card left, and the one kept here, is 5S.
  seat.Bot().CardsInDeck.resize(1);
  EXPECT_EQ(seat.Play(), "5S");
  EXPECT_EQ(seat.H().random.Calls().size(), draws) << "a single card needs no draw";
}

TEST(BotAITest, BackObjectsGoOverTheLastThreePlays) {
  OneSeat seat("Bot3", "AS 7H 9C");
  seat.Bot().IsBetSet = true;
  // Gives one digit per back, Back1 first, with 1 while the scene still finds it.
  auto shown = [&] {
    std::string out;
    for (const char* name : {"Bot3Back1", "Bot3Back2", "Bot3Back3"}) {
      out += seat.H().GetScene().Find(name) ? "1" : "0";
    }
    return out;
  };
  // Back1 goes first, then Back3, and Back2 last.
  const char* after[] = {"011", "010", "000"};
  for (const char* expected : after) {
    seat.gc().ActiveCards.clear();
    seat.Play();
    EXPECT_EQ(shown(), expected);
  }
}

// With three cards down, Bot3 completes the trick and TurnValue stays 4. With two down its card is
// the third, and the turn wraps from 4 to 1.
TEST(BotAITest, TheFourthCardDoesNotPassTheTurn) {
  struct Case {
    const char* table;
    int turnAfter;
  };
  for (const Case c : {Case{"5H 8H 2H", 4}, Case{"5H 8H", 1}}) {
    SCOPED_TRACE(c.table);
    OneSeat seat("Bot3", "QH 4C", c.table);
    seat.Bot().IsBetSet = true;
    // OneSeat sets TurnValue but does not set ct itself, so the test brings the two into line.
    seat.gc().ct = CardTurn::Bot3;
    seat.Play();
    EXPECT_EQ(seat.gc().TurnValue, c.turnAfter);
  }
}

}  // namespace
}  // namespace tt
