// SPDX-License-Identifier: MIT
// The match as a value, on its own: the moves it refuses and why, the phases
// of a round in order, the deal, the scores and who wins on a tie.
#include <gtest/gtest.h>

#include <vector>

#include "model/Generator.h"
#include "model/Match.h"
#include "model/SeatView.h"
#include "policies/ClassicPolicy.h"
#include "model/ModelTables.h"

namespace tt::model {
namespace {

using test::ArrangedMatch;
using test::Code;

struct Step {
  Seat seat;
  Move move;
  Refusal expected;
};

Move B(int bid) { return Move::MakeBid(bid); }
Move C(const char* card) { return Move::PlayCard(Code(card)); }

TEST(MatchTest, AMoveThatIsNotLegalIsRefusedWithItsReasonAndChangesNothing) {
  // Bot1 opens; the bidding goes Bot1, Bot2, Bot3, Player.
  Match match = ArrangedMatch(2);
  const std::vector<Step> steps = {
      {0, B(3), Refusal::OutOfTurn},
      {1, B(0), Refusal::BidOutOfRange},
      {1, B(14), Refusal::BidOutOfRange},
      {1, C("QH"), Refusal::NotNow},  // a card while the seat is to bid
      {1, B(2), Refusal::None},
      {2, B(5), Refusal::None},
      {3, B(1), Refusal::None},
      {0, B(4), Refusal::None},
      {1, B(2), Refusal::NotNow},  // a bid once the cards are played
      {1, C("AS"), Refusal::NotInHand},
      {1, C("7H"), Refusal::None},
      {2, C("9C"), Refusal::PlaySpade},  // no heart: a spade it must be
      {2, C("5S"), Refusal::None},
      {3, C("6C"), Refusal::PlaySpade},
      {3, C("2S"), Refusal::None},  // under the five: a computer seat need not beat
      {0, C("AC"), Refusal::FollowSuit},
      {0, C("2H"), Refusal::None},  // the trick is trumped: no heart need beat
      {2, C("9C"), Refusal::NotNow},  // four cards lie on the table
      {2, C("9C"), Refusal::None},    // Bot2 took the trick and leads
      {3, C("AD"), Refusal::FollowSuit},
      {3, C("3C"), Refusal::None},
      {0, C("2C"), Refusal::BeatWinning},  // the ace of clubs beats the nine
      {0, C("AC"), Refusal::None},
      {1, C("4H"), Refusal::FollowSuit},
      {1, C("10C"), Refusal::None},  // the lowest club, though it cannot beat the ace
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Step& step = steps[i];
    if (match.phase() == Phase::TrickFull && step.expected == Refusal::None) match.Gather();
    const Match before = match;
    const Outcome outcome = match.Apply(step.seat, step.move);
    EXPECT_EQ(outcome.refused, step.expected) << "step " << i;
    if (!outcome.Applied()) {
      EXPECT_EQ(match, before) << "step " << i << " changed the match";
    }
  }
  EXPECT_EQ(match.phase(), Phase::TrickFull);
  EXPECT_EQ(match.trick().winner, 0);
}

TEST(MatchTest, TheRulesReasonsReadAsTheTableShowsThem) {
  Match match = ArrangedMatch(1);  // the human leads
  for (const Seat seat : {0, 1, 2, 3}) match.Apply(seat, B(1));
  match.Apply(0, C("2C"));
  match.Apply(1, C("10C"));
  match.Apply(2, C("9C"));
  const Outcome refused = match.Apply(3, C("AD"));
  EXPECT_EQ(RefusalText(refused.refused, match.trick().Table()), "Follow the suit led");
  EXPECT_EQ(RefusalText(Refusal::BeatWinning, match.trick().Table()), "Play a club that beats the ten");
  EXPECT_EQ(RefusalText(Refusal::BidOutOfRange, {}), "A bid is from 1 to 13");
}

TEST(MatchTest, TheLegalMovesAreTheHumansBeatingRunAndAComputerSeatsFollowRun) {
  Match match = ArrangedMatch(2);
  for (const Seat seat : {1, 2, 3, 0}) match.Apply(seat, B(1));
  const auto names = [](const Moves& moves) {
    std::vector<std::string> out;
    for (const CardCode card : moves) out.emplace_back(CardName(card));
    return out;
  };
  EXPECT_EQ(match.Legal().count, 13);  // the leader may play anything
  match.Apply(1, C("KC"));
  EXPECT_EQ(names(match.Legal()), (std::vector<std::string>{"9C", "8C", "7C"}));
  match.Apply(2, C("7C"));
  EXPECT_EQ(names(match.Legal()), (std::vector<std::string>{"6C", "5C", "4C", "3C"}));
  match.Apply(3, C("3C"));
  EXPECT_EQ(names(match.Legal()), (std::vector<std::string>{"AC"}));  // the ace beats the king
}

TEST(MatchTest, ARoundGoesThroughItsPhasesInOrder) {
  Match match = Match::New();
  Generator table(7);
  Generator own(8);
  policies::ClassicPolicy classic;
  EXPECT_EQ(match.phase(), Phase::Dealing);
  const Events dealt = match.Deal(table);
  ASSERT_EQ(dealt.count, 1);
  EXPECT_EQ(dealt.list[0].kind, EventKind::Dealt);
  const Seat leader = match.state().roundLeader;
  EXPECT_EQ(dealt.list[0].seat, leader);
  for (int i = 0; i < Seats; ++i) {
    ASSERT_EQ(match.phase(), Phase::Bidding);
    EXPECT_EQ(match.toAct(), (leader + i) % Seats);
    const Outcome bid = match.Apply(match.toAct(), classic.Choose(ViewOf(match, match.toAct()), own));
    ASSERT_TRUE(bid.Applied());
    EXPECT_EQ(bid.events.list[0].kind, EventKind::BidMade);
  }
  Seat next = leader;
  for (int trick = 0; trick < TricksPerRound; ++trick) {
    for (int card = 0; card < Seats; ++card) {
      ASSERT_EQ(match.phase(), Phase::Playing);
      ASSERT_EQ(match.toAct(), (next + card) % Seats);
      const Outcome played = match.Apply(match.toAct(), classic.Choose(ViewOf(match, match.toAct()), own));
      ASSERT_TRUE(played.Applied());
      EXPECT_EQ(played.events.Has(EventKind::TrickFull), card == Seats - 1);
    }
    ASSERT_EQ(match.phase(), Phase::TrickFull);
    EXPECT_EQ(match.toAct(), NoSeat);
    const Seat winner = match.trick().winner;
    const Outcome gathered = match.Gather();
    EXPECT_EQ(gathered.events.list[0].kind, EventKind::TrickWon);
    EXPECT_EQ(gathered.events.list[0].seat, winner);
    EXPECT_EQ(match.lastTrick().winner, winner);
    EXPECT_EQ(gathered.events.Has(EventKind::RoundScored), trick == TricksPerRound - 1);
    next = winner;
  }
  EXPECT_EQ(match.phase(), Phase::RoundScored);
  const auto& tally = match.state().tally;
  EXPECT_LE(tally[0] + tally[1] + tally[2], TricksPerRound);  // spade leads count nowhere
  int won = 0;
  for (int seat = 0; seat < Seats; ++seat) {
    won += match.won(static_cast<Seat>(seat));
    EXPECT_EQ(match.state().scores[0][seat], cards::Tenths(cards::RoundScore(match.bid(seat), match.won(seat))));
  }
  EXPECT_EQ(won, TricksPerRound);
  ASSERT_TRUE(match.NextRound().Applied());
  EXPECT_EQ(match.phase(), Phase::Dealing);
  EXPECT_EQ(match.round(), 2);
  match.Deal(table);
  // Every following round is led by the seat after the one that opened the match.
  EXPECT_EQ(match.state().roundLeader, match.state().firstLeader);
}

// That the cards are the table's own is the replay's to show; here, that a
// deal is the whole deck in four sorted hands and the first leader is drawn by the rules.
TEST(MatchTest, ADealIsTheWholeDeckInFourSortedHands) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    Match match = Match::New(2);
    Generator random(seed);
    match.Deal(random);
    EXPECT_NE(match.state().firstLeader, 2);  // not the seat that opened the last match
    EXPECT_NE(match.state().firstLeader, 4);  // Bot3 never opens a match
    std::array<int, DeckSize> held{};
    for (const HandCards& hand : match.state().hands) {
      ASSERT_EQ(hand.size, TricksPerRound);
      for (int i = 0; i < hand.size; ++i) {
        ++held[hand[i]];
        if (i > 0) {
          EXPECT_LT(hand[i - 1], hand[i]);
        }
      }
    }
    std::array<int, DeckSize> once{};
    once.fill(1);
    EXPECT_EQ(held, once);
  }
}

TEST(MatchTest, TiesForTheMatchGoToTheHumanThenToTheLowestNumberedSeat) {
  const struct {
    BySeat totals;
    Seat winner;
    bool humanLeads;
  } cases[] = {
      {{40, 40, 40, 40}, 0, true},  {{39, 41, 40, 41}, 1, false}, {{10, 20, 30, 30}, 2, false},
      {{10, 20, 30, 31}, 3, false}, {{-5, -5, -6, -9}, 0, true},  {{0, 12, 12, 3}, 1, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MatchWinner(c.totals), c.winner) << c.totals[0] << " " << c.totals[1];
    EXPECT_EQ(HumanLeads(c.totals), c.humanLeads);
  }
}

}  // namespace
}  // namespace tt::model
