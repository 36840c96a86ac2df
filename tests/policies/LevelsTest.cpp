// SPDX-License-Identifier: MIT
// The levels of the computer seats on the model alone: the search's open
// round against the match itself, what a seat can tell of the hidden hands,
// every level through whole matches, and Hard seeing nothing but its view.
#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <memory>

#include "arena/MatchPlay.h"
#include "model/Generator.h"
#include "model/Match.h"
#include "model/SeatView.h"
#include "policies/ClassicPolicy.h"
#include "policies/Coach.h"
#include "policies/HardPolicy.h"
#include "policies/HiddenHands.h"
#include "policies/OpenRound.h"
#include "policies/PolicyRegistry.h"
#include "policies/RandomPolicy.h"

namespace tt::policies {
namespace {

using model::CardCode;
using model::Match;
using model::Phase;
using model::Seat;
using model::SeatView;

// Plays a seeded match by random legal moves, calling back at every seat's
// turn to play with the match as it stands.
void EveryTurnToPlay(std::uint64_t seed, const std::function<void(const Match&)>& atTurn) {
  model::Generator table(seed);
  model::Generator moves(seed + 1000);
  RandomPolicy random;
  Match match = Match::New();
  while (match.phase() != Phase::MatchOver) {
    switch (match.phase()) {
      case Phase::Dealing: match.Deal(table); break;
      case Phase::TrickFull: match.Gather(); break;
      case Phase::RoundScored: match.NextRound(); break;
      default: {
        if (match.phase() == Phase::Playing) atTurn(match);
        const Seat seat = match.toAct();
        ASSERT_TRUE(match.Apply(seat, random.Choose(model::ViewOf(match, seat), moves)).Applied());
      }
    }
  }
}

CardSet SetOfMoves(const model::Moves& moves) {
  CardSet set = 0;
  for (const CardCode card : moves) set |= Bit(card);
  return set;
}

TEST(LevelsTest, TheOpenRoundKeepsTheMatchsRulesAndItsComputerSeatPlaysAsTheTablesDoes) {
  ClassicPolicy classic;
  int turns = 0;
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    EveryTurnToPlay(seed, [&](const Match& match) {
      const SeatView view = model::ViewOf(match, match.toAct());
      OpenRound round = OpenRound::From(view, match.state().hands);
      ASSERT_EQ(round.Legal(), SetOfMoves(match.Legal())) << "seed " << seed << " turn " << turns;
      model::Generator a(seed + turns), b(seed + turns);
      ASSERT_EQ(ClassicCard(round, a), classic.Play(view, b)) << "seed " << seed << " turn " << turns;
      // The trick's outcome as the match would credit it.
      Match next = match;
      const CardCode card = match.Legal().cards[0];
      next.Apply(match.toAct(), model::Move::PlayCard(card));
      round.Play(card);
      if (next.phase() == Phase::TrickFull) next.Gather();
      for (Seat s = 0; s < model::Seats; ++s) ASSERT_EQ(round.won[s], next.won(s));
      ASSERT_EQ(round.tally[0], next.state().tally[0]);
      if (next.phase() == Phase::Playing) {
        ASSERT_EQ(round.toAct, next.toAct());
      }
      ++turns;
    });
  }
  EXPECT_GT(turns, 6 * 5 * 50);
}

TEST(LevelsTest, WhatASeatReadsOfTheHiddenHandsIsTrueAndEveryDealItImaginesAgreesWithIt) {
  model::Generator draws(5);
  int ruledOut = 0;
  for (std::uint64_t seed = 10; seed <= 13; ++seed) {
    EveryTurnToPlay(seed, [&](const Match& match) {
      const SeatView view = model::ViewOf(match, match.toAct());
      const HiddenHands hidden = ReadHidden(view);
      for (Seat s = 0; s < model::Seats; ++s) {
        // Nothing the play showed rules out a card the seat really holds.
        if (s != view.seat) {
          ASSERT_EQ(hidden.ruledOut[s] & SetOf(match.hand(s)), 0u);
        }
        ruledOut += std::popcount(hidden.ruledOut[s] & hidden.unseen);
      }
      const auto hands = SampleHands(view, hidden, draws);
      CardSet dealt = 0;
      for (Seat s = 0; s < model::Seats; ++s) {
        const CardSet hand = SetOf(hands[s]);
        ASSERT_EQ(hands[s].size, match.hand(s).size);
        ASSERT_EQ(dealt & hand, 0u);
        dealt |= hand;
        if (s != view.seat) {
          ASSERT_EQ(hand & hidden.ruledOut[s], 0u);
        }
      }
      ASSERT_EQ(dealt, hidden.unseen | SetOf(view.hand));
    });
  }
  EXPECT_GT(ruledOut, 1000);  // voids and the human's beating rule do show
}

// The match with the other seats' hands replaced by a deal the view allows.
Match WithHands(const Match& match, const std::array<model::HandCards, model::Seats>& hands) {
  model::MatchState state = match.state();
  state.hands = hands;
  return Match::FromState(state);
}

TEST(LevelsTest, HardChoosesTheSameForEveryDealOfTheHiddenCardsThatItsViewAllows) {
  model::Generator draws(9);
  int positions = 0;
  EveryTurnToPlay(31, [&](const Match& match) {
    if (match.state().tricksPlayed % 4 != 1 || match.trick().count != 2) return;
    const SeatView view = model::ViewOf(match, match.toAct());
    HardPolicy hard(600);
    model::Generator seeded(77);
    const CardCode chosen = hard.Play(view, seeded);
    for (int i = 0; i < 6; ++i) {
      const Match other = WithHands(match, SampleHands(view, ReadHidden(view), draws));
      const SeatView same = model::ViewOf(other, other.toAct());
      ASSERT_EQ(same, view);
      model::Generator again(77);
      ASSERT_EQ(hard.Play(same, again), chosen);
    }
    ++positions;
  });
  EXPECT_GT(positions, 3);
}

// Every card follows the table's full rule, beating the winning card with the
// led suit whenever it can, in a computer seat too.
class FullRule final : public arena::MatchWatcher {
 public:
  int broken = 0;
  void BeforeMove(const Match& match, Seat seat, const model::Move& move) override {
    if (move.kind == model::Move::Kind::Card && !model::LegalCards(match.hand(seat), match.trick(), true).Allows(move)) {
      ++broken;
    }
  }
  void AfterGather(const Match&) override {}
  void AfterRound(const Match&) override {}
};

// A whole match per level in the human's seat and in a computer seat; the
// arena refuses a match whose policy breaks a rule the match enforces.
TEST(LevelsTest, EveryLevelKeepsEveryRuleThroughWholeMatches) {
  for (const char* level : {"easy", "normal", "hard"}) {
    for (Seat seat : {Seat{0}, Seat{2}}) {
      std::unique_ptr<Policy> tested = std::string_view(level) == "hard" ? std::make_unique<HardPolicy>(300)
                                                                         : MakePolicy(level);
      ASSERT_TRUE(tested) << level;
      ClassicPolicy classic;
      arena::SeatPolicies seats{&classic, &classic, &classic, &classic};
      seats[seat] = tested.get();
      Match match;
      FullRule rule;
      ASSERT_NO_THROW(match = arena::PlayMatch(seats, 4, seat, &rule)) << level << " in seat " << int{seat};
      EXPECT_EQ(match.phase(), Phase::MatchOver);
      EXPECT_EQ(rule.broken, 0) << level << " in seat " << int{seat};
    }
  }
}

TEST(LevelsTest, TheHintIsHardsLegalChoiceWithAReasonInTheTablesWords) {
  // Positions from seeded matches: each hint against Hard with the same seed.
  HardPolicy coach(600);
  HardPolicy hard(600);
  int hints = 0;
  EveryTurnToPlay(44, [&](const Match& match) {
    if (match.toAct() != model::HumanSeat || match.state().round > 1) return;
    const SeatView view = model::ViewOf(match, model::HumanSeat);
    model::Generator a(3), b(3);
    const Hint hint = HintFor(view, a, coach);
    ASSERT_TRUE(view.legal.Allows(hint.move));
    ASSERT_EQ(hint.move.card, hard.Play(view, b));
    ASSERT_FALSE(hint.why.empty());
    ++hints;
  });
  EXPECT_GE(hints, 12);
}

// The player's view with that hand and that trick on the table, every card
// not named still out.
SeatView PlayerView(const std::vector<std::string>& hand, const std::vector<std::string>& trick, int bid = 3,
                    int won = 0) {
  SeatView view;
  view.seat = model::HumanSeat;
  view.toAct = model::HumanSeat;
  view.phase = Phase::Playing;
  view.playedBy.fill(model::NoSeat);
  for (const std::string& name : hand) view.hand.Insert(*model::CodeOf(name));
  // The trick was led by the seat as many places before the player as it has cards.
  const Seat leader = static_cast<Seat>((model::Seats - trick.size()) % model::Seats);
  CardCode winning = model::NoCard;
  for (std::size_t i = 0; i < trick.size(); ++i) {
    const CardCode card = *model::CodeOf(trick[i]);
    const Seat seat = static_cast<Seat>((leader + i) % model::Seats);
    view.playedBy[card] = seat;
    view.playOrder[i] = card;
    if (i == 0 || Takes(card, winning)) {
      winning = card;
      view.trick.winner = seat;
    }
    view.trick.plays[view.trick.count++] = {seat, card};
  }
  view.trick.leader = leader;
  view.bids = {static_cast<std::int8_t>(bid), 2, 2, 2};
  view.won = {static_cast<std::uint8_t>(won), 0, 0, 0};
  view.legal = model::LegalCards(view.hand, view.trick, true);
  return view;
}

TEST(LevelsTest, TheCoachSaysWhyInTheTablesWords) {
  const struct {
    SeatView view;
    const char* card;
    const char* why;
  } cases[] = {
      {PlayerView({"KH", "QH", "2H", "3C"}, {"10H"}), "QH", "Win the trick with the lowest heart that beats the ten"},
      {PlayerView({"AH", "KH", "2H", "3C"}, {"10H"}), "AH", "Take the trick with the ace of hearts: the lower ones may be beaten"},
      {PlayerView({"9S", "3S", "6C", "KH"}, {}), "6C", "Keep your spades: lead the six of clubs"},
      {PlayerView({"AH", "3C"}, {}), "AH", "Lead the ace of hearts: it is the highest heart left"},
      {PlayerView({"KH", "3C"}, {}), "KH", "Lead the king of hearts: only the ace is higher"},
      {PlayerView({"9S", "3S", "KH"}, {"5D", "8D"}), "3S", "Trump it with your lowest spade that wins"},
      {PlayerView({"7C", "4C", "KH"}, {"AC"}), "4C", "Play low: the ace takes this trick anyway"},
      {PlayerView({"7C", "4C", "KH"}, {"AC"}, 2, 2), "4C", "You have your bid: let the ace take this one"},
      {PlayerView({"KH", "3D"}, {"AC"}), "3D", "Throw the low diamond: it could not win"},
  };
  for (const auto& c : cases) {
    const CardCode card = *model::CodeOf(c.card);
    ASSERT_TRUE(c.view.legal.Allows(model::Move::PlayCard(card))) << c.card;
    EXPECT_EQ(WhyCard(c.view, card), c.why) << c.card;
  }
}

}  // namespace
}  // namespace tt::policies
