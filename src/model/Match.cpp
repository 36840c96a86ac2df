// SPDX-License-Identifier: MIT
#include "model/Match.h"

#include <algorithm>

namespace tt::model {

namespace {

// Runs a card match for four seats from the deal through bidding, trick play and scoring to a
// winner, in steps that test the current phase before they change anything. Deal or DealThese
// opens the bidding, Apply and Impose hand accepted moves to Carry, a fourth card halts play until
// Gather is called, and a scored round waits for NextRound unless it was the fifth. Hands and
// tricks store card codes, which become card values where the cards functions judge them. The
// legal moves are cached in legal_ beside the state, so a change of turn or cards has to be
// followed by FindLegal.
constexpr std::array<Seat, Seats> AllSeats{0, 1, 2, 3};

// The seat number stored for the previous match's first leader; anything
// outside 1 to 3 was never written by the game.
std::uint8_t StoredFirstLeader(int value) { return value >= 1 && value <= 3 ? static_cast<std::uint8_t>(value) : 0; }

Refusal FromRules(cards::RuledOut why) {
  switch (why) {
    case cards::RuledOut::FollowSuit: return Refusal::FollowSuit;
    case cards::RuledOut::BeatWinning: return Refusal::BeatWinning;
    case cards::RuledOut::PlaySpade: return Refusal::PlaySpade;
    case cards::RuledOut::No: break;
  }
  return Refusal::None;
}

// The reverse of FromRules for the three card reasons; the match's own refusals, such as NotNow,
// have no counterpart there and become No.
cards::RuledOut ToRules(Refusal why) {
  switch (why) {
    case Refusal::FollowSuit: return cards::RuledOut::FollowSuit;
    case Refusal::BeatWinning: return cards::RuledOut::BeatWinning;
    case Refusal::PlaySpade: return cards::RuledOut::PlaySpade;
    default: return cards::RuledOut::No;
  }
}

// Only the human's rule reads the cards' ranks; a follow run needs the suits alone.
cards::Range CardRange(const HandCards& hand, const Trick& trick, bool human) {
  // The range includes both ends: leading from 13 cards gives 0 to 12, the whole hand.
  if (trick.Empty()) return {0, hand.size - 1};
  const cards::Table table = trick.Table();
  const cards::SuitRun run = cards::FollowRun(hand.Suits(), table.led.suit, hand.size);
  return human ? cards::BeatingRun(hand.Values(), run, table) : run.range;
}

}  // namespace

// The hand is sorted, so a card's place is the number of cards below it,
// counted over every place without a branch (the empty ones hold NoCard).
int HandCards::Find(CardCode card) const {
  // With codes 3, 15 and 40 held, looking for 15 counts one lower card and finds it at place 1;
  // looking for 20 counts two, and place 2 holds 40, so the answer is -1.
  int below = 0;
  for (const CardCode held : cards) below += held < card;
  return below < size && cards[below] == card ? below : -1;
}

bool HandCards::Insert(CardCode card) {
  if (size == TricksPerRound || card >= DeckSize || Contains(card)) return false;
  int at = size;
  // Larger cards move up one place from the top end until the gap is where the new card belongs,
  // so equal codes never meet: Contains has already turned a duplicate away.
  while (at > 0 && cards[at - 1] > card) {
    cards[at] = cards[at - 1];
    --at;
  }
  cards[at] = card;
  ++size;
  return true;
}

// The position must be one that holds a card. The place freed at the end goes back to NoCard
// because Find and Suits count over all 13 places and would take a leftover code for a held card.
void HandCards::RemoveAt(int position) {
  for (int i = position; i + 1 < size; ++i) cards[i] = cards[i + 1];
  cards[--size] = NoCard;
}

CardValues HandCards::Values() const { return CardValues::Of(cards.data(), size); }

// The suits lie in runs of 13 codes: a count of the codes below each run's
// end, over every place (the empty ones hold NoCard), kept in registers.
cards::SuitCounts HandCards::Suits() const {
  int spades = 0;
  int toHearts = 0;
  int toClubs = 0;
  for (const CardCode card : cards) {
    spades += card < deck::RanksPerSuit;
    toHearts += card < 2 * deck::RanksPerSuit;
    toClubs += card < 3 * deck::RanksPerSuit;
  }
  // Each count includes the suits before it, so neighbours are subtracted. Codes 3, 15, 20 and 40
  // give 1, 3 and 3, which become one spade, two hearts, no clubs and, from the size of 4, one
  // diamond.
  return {spades, toHearts - spades, toClubs - toHearts, size - toClubs};
}

CardValues Trick::Values() const {
  std::array<CardCode, Seats> codes{};
  for (int i = 0; i < count; ++i) codes[i] = plays[i].card;
  return CardValues::Of(codes.data(), count);
}

cards::Table Trick::Table() const {
  if (Empty()) return {};
  // The seats play in turn from the leader, so the winner's card is found by its seat.
  const int winning = winner < Seats ? (winner - leader + Seats) % Seats : 0;
  // If seat 2 led and seat 0 is winning, (0 - 2 + 4) % 4 picks play 2, the third card. An index
  // beyond the cards played falls back to the led card.
  return {CardOf(plays[0].card), CardOf(plays[winning < count ? winning : 0].card)};
}

// A move of the wrong kind is turned down here too, whatever its bid or card holds.
bool Moves::Allows(const Move& move) const {
  if (bidding) return move.kind == Move::Kind::Bid && move.bid >= lowestBid && move.bid <= highestBid;
  return move.kind == Move::Kind::Card && std::find(begin(), end(), move.card) != end();
}

bool Events::Has(EventKind kind) const {
  return std::any_of(begin(), end(), [kind](const Event& e) { return e.kind == kind; });
}

std::string RefusalText(Refusal why, const cards::Table& table) {
  switch (why) {
    case Refusal::None: return "";
    case Refusal::NotNow: return "The match is not waiting for that";
    case Refusal::OutOfTurn: return "It is not that seat's turn";
    case Refusal::NotInHand: return "That card is not in the hand";
    case Refusal::BidOutOfRange:
      static_assert(LowestBid == 1 && HighestBid == 13, "the line below names the span");
      return "A bid is from 1 to 13";
    case Refusal::FollowSuit:
    case Refusal::BeatWinning:
    case Refusal::PlaySpade: break;
  }
  return cards::RuledOutText(ToRules(why), table);
}

Moves LegalCards(const HandCards& hand, const Trick& trick, bool human) {
  Moves moves;
  if (hand.size == 0) return moves;
  const cards::Range range = CardRange(hand, trick, human);
  // The last place is capped to the hand and the count floored at zero, so an inverted range
  // yields no moves. A range of 4 to 6 gives a count of 3, copied from places 4, 5 and 6; the
  // remainder in the loop keeps the unused reads inside the array.
  const int last = std::min<int>(range.last, hand.size - 1);
  moves.count = static_cast<std::uint8_t>(std::max(0, last - range.first + 1));
  // Every place is copied, so the copy runs without a branch; those past the
  // run keep no card.
  for (int i = 0; i < TricksPerRound; ++i) {
    moves.cards[i] = i < moves.count ? hand.cards[(range.first + i) % TricksPerRound] : NoCard;
  }
  return moves;
}

bool HumanLeads(const BySeat& t) { return t[0] >= t[1] && t[0] >= t[2] && t[0] >= t[3]; }

// The order of the tests settles ties: totals of 50, 62, 62 and 10 go to seat 1. Once seats 0 and
// 1 are ruled out, the best total can only belong to seat 2 or 3.
Seat MatchWinner(const BySeat& t) {
  if (HumanLeads(t)) return 0;
  if (t[1] >= t[3] && t[1] >= t[2]) return 1;
  return t[2] >= t[3] ? 2 : 3;
}

Match Match::New(int lastFirstLeader) {
  Match match;
  match.s_.playedBy.fill(NoSeat);
  match.s_.lastFirstLeader = StoredFirstLeader(lastFirstLeader);
  return match;
}

// Only the state is taken over; the legal moves are derived from it again, so the two agree from
// the start.
Match Match::FromState(const MatchState& state) {
  Match match;
  match.s_ = state;
  match.FindLegal();
  return match;
}

// "Bot3" never opens a match, and no match opens with the seat that opened the last.
void Match::DrawFirstLeader(Random& random) {
  int drawn = 0;
  do {
    // The upper bound is exclusive, so this draws 1, 2 or 3. At most one of them is barred, which
    // leaves the loop at least two numbers to end on.
    drawn = random.Range(1, 4);
  } while (drawn == s_.lastFirstLeader);
  s_.firstLeader = static_cast<std::uint8_t>(drawn);
}

// The table's deal: every card left may be drawn, and the seat draw leaves
// the last seat open to take what remains once the others are full.
Events Match::Deal(Random& random) {
  Events events;
  if (s_.phase != Phase::Dealing) return events;
  if (s_.round == 1 && s_.firstLeader == 0) DrawFirstLeader(random);
  std::array<CardCode, DeckSize> left{};
  for (int i = 0; i < DeckSize; ++i) left[i] = static_cast<CardCode>(i);
  int cardsLeft = DeckSize;
  std::array<Seat, Seats> open = AllSeats;
  int seatsOpen = Seats;
  std::array<int, Seats> dealt{};
  std::array<Seat, DeckSize> owner{};
  for (int i = 0; i < DeckSize; ++i) {
    // The card is drawn before the seat, and both draws are made for all 52 cards, even when one
    // seat remains and the owner is settled. Swapping or skipping a draw would give a different
    // deal from the same generator.
    const int c = random.Range(0, cardsLeft);
    const int p = random.Range(0, seatsOpen - 1);
    const Seat seat = open[p];
    owner[left[c]] = seat;
    // Closing the gap keeps the remaining cards in ascending order, so a later index picks the
    // same card for the same sequence of draws.
    std::copy(left.begin() + c + 1, left.begin() + cardsLeft, left.begin() + c);
    --cardsLeft;
    if (++dealt[seat] == TricksPerRound) {
      std::copy(open.begin() + p + 1, open.begin() + seatsOpen, open.begin() + p);
      --seatsOpen;
    }
  }
  // Each hand in ascending codes, which is the order the table sorts it in.
  for (HandCards& hand : s_.hands) hand = {};
  for (int card = 0; card < DeckSize; ++card) {
    HandCards& hand = s_.hands[owner[card]];
    hand.cards[hand.size++] = static_cast<CardCode>(card);
  }
  StartBidding(events);
  return events;
}

// The hands are checked and sorted in a local copy first, so a refusal leaves both the match and
// the generator untouched. Looking through all four sorted hands catches a card given twice,
// whether to one seat or to two.
bool Match::DealThese(const std::array<HandCards, Seats>& hands, Random& random, Events* events) {
  if (s_.phase != Phase::Dealing) return false;
  std::array<HandCards, Seats> sorted{};
  for (int seat = 0; seat < Seats; ++seat) {
    if (hands[seat].size != TricksPerRound) return false;
    for (const CardCode card : hands[seat]) {
      for (const HandCards& other : sorted) {
        if (other.Contains(card)) return false;
      }
      if (!sorted[seat].Insert(card)) return false;
    }
  }
  if (s_.round == 1 && s_.firstLeader == 0) DrawFirstLeader(random);
  s_.hands = sorted;
  Events dealt;
  StartBidding(dealt);
  if (events) *events = dealt;
  return true;
}

// Every following round is led by the seat after the one that opened the match.
void Match::StartBidding(Events& events) {
  // firstLeader is a seat number counted from 1, while roundLeader is an index from 0. With
  // firstLeader 3, round 1 is led by index 2 and later rounds by index 3, so using the number
  // unchanged already means the next seat.
  s_.roundLeader = static_cast<Seat>(s_.round == 1 ? s_.firstLeader - 1 : s_.firstLeader);
  s_.phase = Phase::Bidding;
  s_.toAct = s_.roundLeader;
  FindLegal();
  events.Add({EventKind::Dealt, s_.roundLeader});
}

// Reads the phase, the turn, the hand and the trick, so it has to run after all of them are
// updated. Phases in which nobody acts get an empty set.
void Match::FindLegal() {
  if (s_.phase == Phase::Bidding) {
    legal_ = {true, LowestBid, HighestBid};
  } else if (s_.phase == Phase::Playing && s_.toAct < Seats) {
    legal_ = LegalCards(s_.hands[s_.toAct], s_.trick, s_.toAct == HumanSeat);
  } else {
    legal_ = {};
  }
}

Refusal Match::WhyNot(Seat seat, const Move& move) const {
  const bool bidding = s_.phase == Phase::Bidding;
  if (!bidding && s_.phase != Phase::Playing) return Refusal::NotNow;
  if ((move.kind == Move::Kind::Bid) != bidding) return Refusal::NotNow;
  // The turn is tested before the seat is used as an index into the hands.
  if (seat != s_.toAct) return Refusal::OutOfTurn;
  if (legal_.Allows(move)) return Refusal::None;
  return bidding ? Refusal::BidOutOfRange : WhyNotCard(seat, move.card);
}

// The human is held to the table's beating rule; a computer seat only to its follow run.
Refusal Match::WhyNotCard(Seat seat, CardCode card) const {
  const HandCards& hand = s_.hands[seat];
  const int position = hand.Find(card);
  if (position < 0) return Refusal::NotInHand;
  if (s_.trick.Empty()) return Refusal::None;
  const cards::Table table = s_.trick.Table();
  if (seat == HumanSeat) return FromRules(cards::WhyRuledOut(hand.Values(), table, position));
  const cards::SuitRun run = cards::FollowRun(hand.Suits(), table.led.suit, hand.size);
  // The rule's reason is read off the run itself: a restricted run that starts with the led suit
  // means the seat must follow it, and otherwise the run is of spades.
  if (!run.restricted || (position >= run.range.first && position <= run.range.last)) return Refusal::None;
  return CardOf(hand[run.range.first]).suit == table.led.suit ? Refusal::FollowSuit : Refusal::PlaySpade;
}

Outcome Match::Apply(Seat seat, Move move) {
  Outcome outcome;
  outcome.refused = WhyNot(seat, move);
  if (outcome.Applied()) Carry(seat, move, outcome);
  return outcome;
}

Outcome Match::Impose(Seat seat, Move move) {
  Outcome outcome;
  const Refusal why = WhyNot(seat, move);
  // These three would break the turn order or leave PlayCard with no card to remove, so they still
  // stop an imposed move. The other reasons are passed over and the move is carried out.
  const bool structural = why == Refusal::NotNow || why == Refusal::OutOfTurn || why == Refusal::NotInHand;
  if (structural) {
    outcome.refused = why;
  } else {
    Carry(seat, move, outcome);
  }
  return outcome;
}

void Match::Carry(Seat seat, Move move, Outcome& outcome) {
  if (move.kind == Move::Kind::Card) {
    PlayCard(seat, move.card, outcome.events);
  } else {
    s_.bids[seat] = move.bid;
    outcome.events.Add({EventKind::BidMade, seat, NoCard, move.bid});
    s_.toAct = NextSeat(seat);
    // The turn coming back to the round's leader means all four have bid. With leader 2 the bids
    // come from 2, 3, 0 and 1, and seat 2 then leads the first trick.
    if (s_.toAct == s_.roundLeader) {
      s_.phase = Phase::Playing;
      s_.trick.leader = s_.roundLeader;
    }
  }
  FindLegal();
}

void Match::PlayCard(Seat seat, CardCode card, Events& events) {
  HandCards& hand = s_.hands[seat];
  hand.RemoveAt(hand.Find(card));
  Trick& trick = s_.trick;
  trick.plays[trick.count++] = {seat, card};
  s_.playedBy[card] = seat;
  // The count has already been raised, hence the minus one: the second card of the third trick
  // goes to 2 * 4 + 2 - 1 = 9.
  s_.playOrder[s_.tricksPlayed * Seats + trick.count - 1] = card;
  std::array<cards::Card, Seats> played{};
  for (int i = 0; i < trick.count; ++i) played[i] = CardOf(trick.plays[i].card);
  const Play& winning = trick.plays[cards::WinningIndex({played.data(), trick.count})];
  trick.winner = winning.seat;
  events.Add({EventKind::CardPlayed, seat, card});
  if (!trick.Full()) {
    s_.toAct = NextSeat(seat);
    return;
  }
  s_.phase = Phase::TrickFull;
  s_.toAct = NoSeat;
  events.Add({EventKind::TrickFull, winning.seat, winning.card});
}

Outcome Match::Gather() {
  Outcome outcome;
  if (s_.phase != Phase::TrickFull) {
    outcome.refused = Refusal::NotNow;
    return outcome;
  }
  // Copied out because the trick is cleared below, before the winner is named in the event and
  // given the lead.
  const Seat winner = s_.trick.winner;
  ++s_.won[winner];
  switch (CardOf(s_.trick.plays[0].card).suit) {
    case cards::Hearts: ++s_.tally[0]; break;
    case cards::Clubs: ++s_.tally[1]; break;
    case cards::Diamonds: ++s_.tally[2]; break;
    default: break;
  }
  s_.lastTrick = s_.trick;
  s_.trick = {};
  ++s_.tricksPlayed;
  outcome.events.Add({EventKind::TrickWon, winner});
  if (s_.tricksPlayed == TricksPerRound) {
    ScoreRound(outcome.events);
  } else {
    s_.phase = Phase::Playing;
    s_.toAct = winner;
    s_.trick.leader = winner;
  }
  FindLegal();
  return outcome;
}

void Match::ScoreRound(Events& events) {
  for (int seat = 0; seat < Seats; ++seat) {
    s_.scores[s_.round - 1][seat] = static_cast<std::int16_t>(cards::Tenths(cards::RoundScore(s_.bids[seat], s_.won[seat])));
  }
  // Raised before Totals is called, since Totals adds up only the rounds counted here; the fifth
  // round would otherwise be left out when the winner is chosen.
  ++s_.roundsScored;
  s_.toAct = NoSeat;
  events.Add({EventKind::RoundScored});
  if (s_.round < RoundsPerMatch) {
    s_.phase = Phase::RoundScored;
    return;
  }
  s_.phase = Phase::MatchOver;
  events.Add({EventKind::MatchOver, MatchWinner(Totals())});
}

Outcome Match::NextRound() {
  Outcome outcome;
  if (s_.phase != Phase::RoundScored) {
    outcome.refused = Refusal::NotNow;
    return outcome;
  }
  // The scores, the tally and the first leader carry over to the next round. legal_ needs no
  // refresh, because Gather left it empty when the round was scored and nobody may act while
  // dealing.
  ++s_.round;
  s_.bids = {};
  s_.won = {};
  s_.tricksPlayed = 0;
  s_.playedBy.fill(NoSeat);
  s_.playOrder = {};
  s_.trick = {};
  s_.lastTrick = {};
  s_.roundLeader = NoSeat;
  s_.phase = Phase::Dealing;
  return outcome;
}

BySeat Match::Totals() const {
  BySeat totals{};
  for (int round = 0; round < s_.roundsScored; ++round) {
    for (int seat = 0; seat < Seats; ++seat) totals[seat] += s_.scores[round][seat];
  }
  return totals;
}

Seat Match::Winner() const { return s_.phase == Phase::MatchOver ? MatchWinner(Totals()) : NoSeat; }

}  // namespace tt::model
