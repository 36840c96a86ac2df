// SPDX-License-Identifier: MIT
#include "model/MatchCheck.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace tt::model {

namespace {

// Tests whether a MatchState could have come from play by the rules, and answers with a line
// naming the first thing wrong or an empty string when nothing is. StateError runs the checks in a
// fixed order, from phase and leaders through bids and cards to the table, the tally and the order
// of play. They compare fields that record the same facts twice, such as playedBy against the
// hands and the tricks, or the turn against the leader and the cards down. Nothing is repaired or
// changed. The bound here is in tenths, like the stored scores: a bid of 13 gives 130.
constexpr int kHighestScore = HighestBid * 10;

bool SeatOrNone(Seat seat) { return seat < Seats || seat == NoSeat; }

// The seat that takes the trick by the rules, or NoSeat for an empty one.
Seat Taker(const Trick& trick) {
  if (trick.Empty()) return NoSeat;
  return trick.plays[cards::WinningIndex(trick.Values())].seat;
}

std::string TrickError(const Trick& trick, const char* which) {
  const std::string name = which;
  if (trick.count > Seats) return name + " holds more than four cards";
  // The current trick may name its leader before a card is down, as it does when a seat is about
  // to lead; the last trick may not.
  if (trick.Empty()) return trick.leader == NoSeat || name == "the trick" ? "" : name + " has a leader and no cards";
  if (trick.leader >= Seats) return name + " has no leader";
  for (int i = 0; i < trick.count; ++i) {
    if (trick.plays[i].card >= DeckSize) return name + " holds no card at " + std::to_string(i);
    // With leader 3 the plays must come from seats 3, 0, 1 and 2. Match finds the winning card by
    // this same spacing, so a gap or swap would point it at the wrong play.
    if (trick.plays[i].seat != (trick.leader + i) % Seats) return name + " was not played in turn";
  }
  if (trick.winner != Taker(trick)) return name + "'s winner is not the seat that takes it";
  return "";
}

std::string PhaseError(const MatchState& s) {
  const bool scoredNow = s.phase == Phase::RoundScored || s.phase == Phase::MatchOver;
  if (s.round < 1 || s.round > RoundsPerMatch) return "the round is not 1 to 5";
  // The current round counts once it is scored: round 3 has two rounds scored while it is played
  // and three afterwards.
  if (s.roundsScored != s.round - (scoredNow ? 0 : 1)) return "the rounds scored do not fit the round and phase";
  if (s.phase == Phase::MatchOver && s.round != RoundsPerMatch) return "the match is over before the fifth round";
  if (s.phase == Phase::RoundScored && s.round == RoundsPerMatch) return "the fifth round scored ends the match";
  const bool acting = s.phase == Phase::Bidding || s.phase == Phase::Playing;
  // Bidding and Playing need a real seat to act, and the other phases need exactly NoSeat, a full
  // trick waiting to be gathered included.
  if (acting != (s.toAct < Seats) || !SeatOrNone(s.toAct)) return "the seat to act does not fit the phase";
  if (s.tricksPlayed > TricksPerRound) return "more than 13 tricks gathered";
  if (scoredNow != (s.tricksPlayed == TricksPerRound)) return "the tricks gathered do not fit the phase";
  if (s.phase == Phase::Dealing && (s.tricksPlayed != 0 || !s.lastTrick.Empty())) return "tricks before the deal";
  return "";
}

std::string LeaderError(const MatchState& s) {
  if (s.lastFirstLeader > 3) return "the previous match's first leader is not 0 to 3";
  const bool undrawn = s.round == 1 && s.phase == Phase::Dealing;
  // Zero is acceptable only before the first deal. Settling it here also keeps a zero from being
  // compared with a lastFirstLeader of 0, which means there was no previous match.
  if (s.firstLeader == 0) return undrawn ? "" : "the match has no first leader";
  if (s.firstLeader > 3) return "the first leader is not a seat number 1 to 3";
  if (s.firstLeader == s.lastFirstLeader) return "the match opens with the previous match's first leader";
  if (s.phase == Phase::Dealing) return s.roundLeader == NoSeat ? "" : "a round leader before the deal";
  const Seat expected = static_cast<Seat>(s.round == 1 ? s.firstLeader - 1 : s.firstLeader);
  return s.roundLeader == expected ? "" : "the round's leader is not the seat after the match's first";
}

std::string BidError(const MatchState& s) {
  int made = 0;
  for (const std::int8_t bid : s.bids) {
    if (bid != 0 && (bid < LowestBid || bid > HighestBid)) return "a bid is not 1 to 13";
    made += bid != 0;
  }
  if (s.phase == Phase::Dealing) return made == 0 ? "" : "bids before the deal";
  if (s.phase != Phase::Bidding) return made == Seats ? "" : "a seat has not bid";
  for (int i = 0; i < Seats; ++i) {
    const Seat seat = static_cast<Seat>((s.roundLeader + i) % Seats);
    // The bids made must form an unbroken run from the round's leader. With leader 2 and two bids,
    // seats 2 and 3 have bid, seats 0 and 1 have not, and seat 0 is next.
    if ((s.bids[seat] != 0) != (i < made)) return "the bids were not made in turn";
  }
  // Four bids are refused in this phase because the fourth one moves the match on to Playing.
  return s.toAct == (s.roundLeader + made) % Seats && made < Seats ? "" : "the seat to bid is not the next";
}

std::string CardsError(const MatchState& s) {
  // Counts where each card turns up, in a hand or as played. After the deal each of the 52 must
  // appear exactly once, and before it not at all, which also means playedBy has to be cleared
  // between rounds.
  std::array<int, DeckSize> seen{};
  std::array<int, Seats> played{};
  for (int seat = 0; seat < Seats; ++seat) {
    const HandCards& hand = s.hands[seat];
    if (hand.size > TricksPerRound) return "a hand holds more than 13 cards";
    for (int i = 0; i < hand.size; ++i) {
      if (hand[i] >= DeckSize) return "a hand holds no card";
      // Strictly ascending order rules out a duplicate within the hand as well, and
      // HandCards::Find gives wrong places without it.
      if (i > 0 && hand[i - 1] >= hand[i]) return "a hand is not sorted";
      ++seen[hand[i]];
      if (s.playedBy[hand[i]] != NoSeat) return "a card is both held and played";
    }
  }
  for (int card = 0; card < DeckSize; ++card) {
    if (!SeatOrNone(s.playedBy[card])) return "a card was played by no seat";
    if (s.playedBy[card] == NoSeat) continue;
    ++seen[card];
    ++played[s.playedBy[card]];
  }
  const bool dealt = s.phase != Phase::Dealing;
  for (const int count : seen) {
    if (count != (dealt ? 1 : 0)) return dealt ? "a card is missing or twice" : "cards before the deal";
  }
  for (const Trick* trick : {&s.trick, &s.lastTrick}) {
    for (int i = 0; i < trick->count; ++i) {
      if (s.playedBy[trick->plays[i].card] != trick->plays[i].seat) return "a card of a trick is not its seat's";
    }
  }
  for (int seat = 0; seat < Seats; ++seat) {
    bool onTable = false;
    for (int i = 0; i < s.trick.count; ++i) onTable = onTable || s.trick.plays[i].seat == seat;
    // A seat has played one card for each gathered trick, plus one if its card is on the table:
    // after five tricks, a seat that has already played to the sixth must show six.
    const int expected = dealt ? s.tricksPlayed + (onTable ? 1 : 0) : 0;
    if (played[seat] != expected) return "a seat has not played one card a trick";
  }
  return "";
}

std::string TableError(const MatchState& s) {
  if (std::string why = TrickError(s.trick, "the trick"); !why.empty()) return why;
  if (std::string why = TrickError(s.lastTrick, "the last trick"); !why.empty()) return why;
  if (!s.lastTrick.Empty() && !s.lastTrick.Full()) return "the last trick is not whole";
  // A match taken up from a save that did not keep it knows no last trick.
  if (!s.lastTrick.Empty() && s.tricksPlayed == 0) return "a last trick before any trick was gathered";
  if (s.phase == Phase::TrickFull) return s.trick.Full() ? "" : "a full trick with fewer than four cards";
  if (s.trick.Full()) return "four cards on the table outside a full trick";
  // In the phases left here, dealing, bidding and after scoring, the trick must be in its cleared
  // form, without even a leader.
  if (s.phase != Phase::Playing) return s.trick.Empty() && s.trick.leader == NoSeat ? "" : "a trick out of play";
  if (s.trick.leader >= Seats) return "the trick has no leader";
  // The round's leader opens the first trick and the last winner each later one. When the last
  // trick is not known its winner is NoSeat, and the comparison is skipped.
  const Seat leader = s.tricksPlayed == 0 ? s.roundLeader : s.lastTrick.winner;
  if (leader != NoSeat && s.trick.leader != leader) return "the trick is not led by the last trick's winner";
  // With leader 3 and two cards down, the next seat is (3 + 2) % 4 = 1.
  return s.toAct == (s.trick.leader + s.trick.count) % Seats ? "" : "the seat to play is not the next";
}

std::string TallyError(const MatchState& s) {
  const int won = std::accumulate(s.won.begin(), s.won.end(), 0);
  if (won != s.tricksPlayed) return "the tricks won are not the tricks gathered";
  const int tallied = s.tally[0] + s.tally[1] + s.tally[2];
  const int gathered = TricksPerRound * (s.round - 1) + s.tricksPlayed;
  // An upper bound rather than an equality, because tricks led in spades are gathered but not
  // tallied. In round 3 with five tricks gathered, the limit is 13 * 2 + 5 = 31.
  if (tallied > gathered) return "the led-suit tally counts more tricks than were gathered";
  for (int round = 0; round < RoundsPerMatch; ++round) {
    for (const std::int16_t score : s.scores[round]) {
      if (round >= s.roundsScored && score != 0) return "a score for a round not yet scored";
      if (score < -kHighestScore || score > kHighestScore) return "a score out of range";
    }
  }
  return "";
}

}  // namespace

// The order of play names every card played this round once, and no other.
std::string OrderError(const MatchState& s) {
  // The number of cards played sets how many entries are read. That many different entries, each
  // naming a played card, must cover them all, so no second pass is needed; entries beyond them
  // are not looked at.
  const auto played = std::count_if(s.playedBy.begin(), s.playedBy.end(), [](Seat seat) { return seat != NoSeat; });
  std::array<bool, DeckSize> seen{};
  for (int i = 0; i < played; ++i) {
    const CardCode card = s.playOrder[i];
    if (card >= DeckSize || s.playedBy[card] == NoSeat || seen[card]) return "the order of play is not the cards played";
    seen[card] = true;
  }
  return "";
}

std::string StateError(const MatchState& state) {
  // The order matters for the message, since the first failure is the one reported, and for the
  // meaning of later checks: LeaderError has settled roundLeader before BidError and TableError
  // measure turns from it.
  for (auto check : {PhaseError, LeaderError, BidError, CardsError, TableError, TallyError, OrderError}) {
    if (std::string why = check(state); !why.empty()) return why;
  }
  return "";
}

}  // namespace tt::model
