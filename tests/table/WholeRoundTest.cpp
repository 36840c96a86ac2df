// SPDX-License-Identifier: MIT
// A whole round at the real table, driven only by touches on the bid panel and
// on the human's cards: bids, 13 tricks of one card from each seat, each trick
// collected at its winner and cleared, and the hand-over to the score sheet.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/ArtNames.h"
#include "cards/CardNames.h"
#include "motion/Animate.h"
#include "names/SceneNames.h"
#include "names/SeatNames.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sequence.h"
#include "platform/ui/Text.h"
#include "round/GameController.h"
#include "seats/BotAI.h"
#include "seats/PlayerScript.h"
#include "support/Harness.h"
#include "support/TableDriver.h"

namespace tt {
namespace {

// Runs its check at the end of every frame: after the frame's glides and
// sequences, before the objects destroyed in it are gone.
class FrameWatch : public ComponentOf<FrameWatch> {
 public:
  // Empty until a test sets it, which happens after the scene is built; frames before that check
  // nothing.
  std::function<void()> watch;

 protected:
  void OnFirstFrame() override { StartSequence(Watching()); }

 private:
  // The loop never finishes: each co_await gives control back until the next end of frame, so the
  // check runs once a frame.
  Sequence Watching() {
    for (;;) {
      co_await EndOfFrame();
      if (watch) watch();
    }
  }
};

void BuildWatchedTable(Scene& s) {
  test::BuildTableScene(s);
  s.CreateObject("Watch").AddComponent<FrameWatch>();
}

const std::vector<char16_t> kRanks = cards::StandardCardOrder();

char16_t Suit(const std::string& card) { return cards::GetSymbol(card); }
bool Beats(const std::string& card, const std::string& other) { return cards::Outranks(kRanks, card, other); }

// Expects at least one card, with the led card first. A card takes the lead by being the first
// spade over a non-spade, or by outranking the best card in the same suit; other discards can't
// win. Heart 5, club ace, spade 2, heart king: the heart 5 stays best past the club, then the
// spade 2 wins.
std::string WinnerOf(const std::vector<std::string>& trick) {
  std::string best = trick.front();
  for (const std::string& card : trick) {
    const bool trumps = Suit(card) == cards::Spades && Suit(best) != cards::Spades;
    if (trumps || (Suit(card) == Suit(best) && Beats(card, best))) best = card;
  }
  return best;
}

struct Play {
  std::string seat;
  std::string card;
};

// What a player sees of the round, frame by frame, and the rules it must keep.
class RoundWatch {
 public:
  RoundWatch(test::Harness& h, test::TableDriver& table) : h_(h), table_(table) {}

  // Finds events by comparing the engine's table with the one saved last frame: one card more is a
  // play, four to none is a cleared trick. The saved state is replaced only after the checks,
  // because they need last frame's table, hands and tally. Two cards landing in one frame would
  // match no branch and leave the trick short, which Cleared then reports.
  void Observe() {
    const GameController& engine = table_.Engine();
    std::vector<std::string> tableNow;
    for (const ObjectRef& card : engine.ActiveCards) tableNow.push_back(card ? card->Name() : "?");
    if (tableNow.size() == table_names_.size() + 1) NewCard(engine.ActiveCards.back());
    if (tableNow.empty() && table_names_.size() == 4) Cleared(engine);
    if (!tableNow.empty() && tableNow.size() < table_names_.size()) {
      ADD_FAILURE() << "cards left the table before the trick was full";
    }
    // These cards were cleared one frame ago. They are checked now because destroyed objects still
    // exist at the end of the frame that destroys them.
    for (const ObjectRef& gone : cleared_) EXPECT_FALSE(gone) << "a cleared card is destroyed";
    cleared_.clear();
    // Must follow the reset of cleared_ and come before table_refs_ is overwritten, since that is
    // the last place the four handles are kept.
    if (tableNow.empty() && table_names_.size() == 4) cleared_ = table_refs_;
    table_names_ = tableNow;
    table_refs_ = engine.ActiveCards;
    // Read after table_names_ is updated, so cards on the table are left out. The next play is
    // checked against the hand as it was before that play.
    for (const std::string_view seat : seats::BySeatNumber) hands_[std::string(seat)] = HandOf(seat);
    tally_ = {engine.H_turn, engine.C_turn, engine.D_turn};
  }

  // The test sets this before the first card; after that, Cleared sets it to each trick's winner.
  std::string leader;  // the seat that must lead the next trick
  std::vector<std::vector<Play>> tricks;
  std::vector<Play> current;

 private:
  // A played card stays a child of its seat while it lies on the table, so it is filtered out by
  // name, along with the card backs.
  std::vector<std::string> HandOf(std::string_view seatName) const {
    std::vector<std::string> hand;
    for (const GameObject* child : h_.Object(seatName).Children()) {
      const bool onTable = std::find(table_names_.begin(), table_names_.end(), child->Name()) != table_names_.end();
      if (child->Name() != "CardBack" && !onTable) hand.push_back(child->Name());
    }
    return hand;
  }

  void NewCard(const ObjectRef& cardRef) {
    const std::string card = cardRef->Name();
    const std::string seat = cardRef->Parent()->Name();
    const std::vector<std::string>& hand = hands_[seat];
    EXPECT_NE(std::find(hand.begin(), hand.end(), card), hand.end()) << seat << " played " << card << " not in its hand";
    if (current.empty()) {
      EXPECT_EQ(seat, leader) << "the leader of trick " << tricks.size() + 1;
    } else {
      // Seat numbers run from 1 to 4 while the array counts from zero, so the previous seat's
      // number is already the index of the next seat. After seat 2 comes index 2, seat 3; after
      // seat 4, 4 % 4 gives index 0, seat 1.
      const int previous = seats::SeatNumber(current.back().seat);
      EXPECT_EQ(seat, seats::BySeatNumber[previous % 4]) << "the turn goes round in seat order";
    }
    CheckLegal(seat, hand, card);
    current.push_back({seat, card});
  }

  // The first card of a trick is free. Later cards must follow the led suit, or be a spade if the
  // seat has none of that suit, or may be anything if it has neither. The hand still includes the
  // card being played.
  void CheckLegal(const std::string& seat, const std::vector<std::string>& hand, const std::string& card) const {
    if (table_names_.empty()) return;
    const char16_t led = Suit(table_names_.front());
    auto holds = [&](auto test) { return std::any_of(hand.begin(), hand.end(), test); };
    const bool hasLed = holds([&](const std::string& c) { return Suit(c) == led; });
    const bool hasSpade = holds([](const std::string& c) { return Suit(c) == cards::Spades; });
    if (hasLed) {
      ASSERT_EQ(Suit(card), led) << seat << " must follow suit with " << card;
      const std::string best = WinnerOf(table_names_);
      // Once a led heart has been trumped, the best card is a spade and no heart can beat it, so
      // any heart will do. When spades are led, the best card is in the led suit and the duty to
      // beat it stands. Only the human is held to this rule.
      const bool canBeat = Suit(best) == led && holds([&](const std::string& c) { return Suit(c) == led && Beats(c, best); });
      if (seat == seats::Player && canBeat) {
        EXPECT_TRUE(Beats(card, best)) << "the human must beat " << best;
      }
    } else if (hasSpade) {
      EXPECT_EQ(Suit(card), cards::Spades) << seat << " must trump with " << card;
    }
  }

  // Checks a finished trick against its own reckoning of the winner, then makes that seat the next
  // leader. It relies on table_refs_ and tally_ still holding last frame's values.
  void Cleared(const GameController& engine) {
    // A failure here returns at once, so a short trick is not added to tricks and leader keeps its
    // old value.
    ASSERT_EQ(current.size(), 4u);
    std::vector<std::string> names;
    for (const Play& p : current) names.push_back(p.card);
    const std::string winningCard = WinnerOf(names);
    const auto winner = std::find_if(current.begin(), current.end(), [&](const Play& p) { return p.card == winningCard; });
    const Vec3 seatAt = h_.Object(winner->seat).Position();
    // The cards are still there, to be destroyed at the end of this frame.
    EXPECT_LT(Distance(table_refs_.front()->Position(), seatAt), 1e-5f) << "the trick is collected at " << winner->seat;
    for (const ObjectRef& card : table_refs_) {
      EXPECT_EQ(card->GetComponent<Animate>()->FinalPos, (Vec2{seatAt.x, seatAt.y})) << "every card goes to " << winner->seat;
    }
    // The tally should grow by one for the suit that was led, whoever won. A trick led with spades
    // changes none of the three counts.
    std::array<int, 3> expected = tally_;
    const char16_t led = Suit(names.front());
    if (led == cards::Hearts) ++expected[0];
    if (led == cards::Clubs) ++expected[1];
    if (led == cards::Diamonds) ++expected[2];
    EXPECT_EQ((std::array<int, 3>{engine.H_turn, engine.C_turn, engine.D_turn}), expected);
    // The count starts at zero in each RoundWatch, so a watch made for a new round also expects
    // the seats' WinCount to start again.
    ++won_[winner->seat];
    EXPECT_EQ(WinCount(winner->seat), won_[winner->seat]);
    leader = winner->seat;
    tricks.push_back(current);
    current.clear();
  }

  int WinCount(const std::string& seat) const {
    if (seat == seats::Player) return table_.Human().WinCount;
    return table_.Bot(seats::SeatNumber(seat)).WinCount;
  }

  test::Harness& h_;
  test::TableDriver& table_;
  // Last frame's table, kept as names as well as handles, because a handle turns empty once its
  // card is destroyed.
  std::vector<std::string> table_names_;
  std::vector<ObjectRef> table_refs_;
  std::vector<ObjectRef> cleared_;
  std::map<std::string, std::vector<std::string>> hands_;
  std::map<std::string, int> won_;
  // Hearts, clubs, diamonds, in that order, as they stood at the end of last frame.
  std::array<int, 3> tally_{};
};

void PlayAWholeRound(const test::HarnessOptions& options) {
  test::Harness h(BuildWatchedTable, options);
  test::TableDriver table(h);
  // A touch begun away from the hand must never pick up a card, not even the
  // one the human played last, which lies on the table below the centre line.
  table.strayTouches = true;
  RoundWatch watch(h, table);
  std::vector<std::string> calls;
  std::size_t cardsWhenCalled = 0;
  // Both hooks write to one list, so their order and any repeated call show up in the comparison
  // below.
  table.Engine().roundEnd.GameOver = [&] { calls.push_back("GameOver"); };
  table.Engine().roundEnd.UpdateRecord = [&] {
    calls.push_back("UpdateRecord");
    cardsWhenCalled = table.Engine().ActiveCards.size();
  };
  h.Object("Watch").GetComponent<FrameWatch>()->watch = [&] { watch.Observe(); };
  h.Frame();
  // TurnValue is a seat number counted from 1, hence the minus one. It is read after the first
  // frame and before any card is played.
  watch.leader = seats::BySeatNumber[table.Engine().TurnValue - 1];

  constexpr int kBid = 4;
  // The hooks fire while the last four cards still lie on the table, so the wait also asks for an
  // empty table; otherwise the thirteenth trick would not yet be recorded.
  const bool ended = table.PlayUntil([&] { return calls.size() == 2 && table.Engine().ActiveCards.empty(); }, kBid);
  ASSERT_TRUE(ended) << "the round did not end; tricks played: " << watch.tricks.size();
  // Lets the scene run on, so that a late extra call or sound would be caught by the checks below.
  h.Seconds(6);

  EXPECT_EQ(calls, (std::vector<std::string>{"GameOver", "UpdateRecord"}));
  EXPECT_EQ(cardsWhenCalled, 4u) << "the score sheet comes before the last trick vanishes";
  ASSERT_EQ(watch.tricks.size(), 13u);
  for (const auto& trick : watch.tricks) {
    std::vector<std::string> seatsInTrick;
    for (const Play& p : trick) seatsInTrick.push_back(p.seat);
    std::sort(seatsInTrick.begin(), seatsInTrick.end());
    // Sorting removes the playing order, which depends on the leader; what is left shows that each
    // seat played exactly once.
    EXPECT_EQ(seatsInTrick, (std::vector<std::string>{"Bot1", "Bot2", "Bot3", "Player"}));
  }
  EXPECT_EQ(table.Engine().ct, CardTurn::None);
  EXPECT_EQ(table.Engine().TurnValue, 0);
  EXPECT_EQ(table.Engine().RoundPlayed, 13);
  EXPECT_TRUE(table.Human().CardsInDeck.empty());
  for (const std::string_view seat : seats::BySeatNumber) {
    // Counts all children, so a leftover card back fails as well as a card.
    EXPECT_EQ(h.Object(seat).ChildCount(), 0) << seat << " still holds something";
  }
  EXPECT_EQ(table.strayPlays, 0) << "a touch away from the playable cards played one";
  EXPECT_EQ(table.Human().BidMade, kBid);
  const auto& plays = h.Backend().Plays();
  const auto taken = std::count_if(plays.begin(), plays.end(), [](const auto& p) { return p.clip == art::TrickTaken.name; });
  EXPECT_EQ(taken, 13) << "one sound for every trick taken";
  EXPECT_EQ(h.TextOf("PlayerBid"), std::to_string(kBid));
  for (int bot = 2; bot <= 4; ++bot) EXPECT_TRUE(table.Bot(bot).IsBetSet);
}

TEST(WholeRoundTest, ARoundPlaysFromTheDealToTheScoreSheetByTouchesAlone) {
  for (const std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    PlayAWholeRound({.seed = seed});
  }
}

TEST(WholeRoundTest, TheNextRoundIsLedByTheSeatAfterTheMatchOpenerAndAsksForOneBidMore) {
  test::Harness h(BuildWatchedTable, {.seed = 21});
  test::TableDriver table(h);
  int roundsEnded = 0;
  table.Engine().roundEnd.UpdateRecord = [&] { ++roundsEnded; };
  int panelsShown = 0;
  bool panelWasShown = false;
  RoundWatch first(h, table);
  // The frame check goes through this pointer, so the second round can switch watches without
  // setting the hook again.
  RoundWatch* watching = &first;
  h.Object("Watch").GetComponent<FrameWatch>()->watch = [&] {
    watching->Observe();
    const bool shown = h.Shown(names::BidPanel);
    // Adds one only on the frame where the panel goes from hidden to shown, however long it stays
    // open.
    panelsShown += shown && !panelWasShown;
    panelWasShown = shown;
  };
  h.Frame();
  const int opener = table.Engine().TurnValue;
  first.leader = seats::BySeatNumber[opener - 1];
  auto roundOver = [&](int rounds) {
    // The round number is copied because the returned check outlives the parameter; the rest
    // refers to the test's own variables.
    return [&, rounds] { return roundsEnded == rounds && table.Engine().ActiveCards.empty(); };
  };
  ASSERT_TRUE(table.PlayUntil(roundOver(1), 2));
  h.Seconds(2);

  // Made while the table is empty, which matches its empty saved state. Its first Observe picks up
  // the hands and the running tally before any trick is judged.
  RoundWatch second(h, table);
  watching = &second;
  table.StartNextRound();
  EXPECT_EQ(table.Engine().TurnValue, opener + 1);
  // A seat number counted from 1 is also the index of the seat after it: opener 2 gives index 2,
  // seat 3.
  second.leader = seats::BySeatNumber[opener];
  ASSERT_TRUE(table.PlayUntil(roundOver(2), 3));
  h.Seconds(2);

  EXPECT_EQ(first.tricks.size(), 13u);
  EXPECT_EQ(second.tricks.size(), 13u);
  EXPECT_EQ(panelsShown, 2) << "the bid panel opens once in every round";
  EXPECT_EQ(table.Human().BidMade, 3);
  int spadeLeads = 0;
  for (const RoundWatch* round : {&first, &second}) {
    for (const auto& trick : round->tricks) spadeLeads += Suit(trick.front().card) == cards::Spades;
  }
  const GameController& engine = table.Engine();
  // Two rounds give 2 × 13 = 26 leads. Spade leads have no engine tally, so they are counted from
  // the recorded tricks and added.
  EXPECT_EQ(engine.H_turn + engine.C_turn + engine.D_turn + spadeLeads, 26) << "the tally runs on over the match";
}

// At 4 frames a second each frame covers a quarter of a second, yet every frame-by-frame check
// must still see the cards land one at a time.
TEST(WholeRoundTest, SlowFramesStillGiveThirteenTricksOfFourCards) {
  PlayAWholeRound({.framesPerSecond = 4, .seed = 11});
}

}  // namespace
}  // namespace tt
