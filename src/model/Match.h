// SPDX-License-Identifier: MIT
#pragma once
// A whole match as one plain value: the deal, every hand, the bids, the trick
// on the table, the tricks won, the led-suit tally, the scores and whose turn
// it is, in an explicit phase. It holds no pointers and copies in a few
// hundred bytes, so it can be copied, searched, replayed, checked and sent.
//
// Seats are indices 0 Player (the human), 1 Bot1, 2 Bot2, 3 Bot3; a seat
// number (as the table counts them, 1 to 4) is the index plus one.
#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "cards/Rules.h"
#include "model/CardCode.h"
#include "model/Random.h"

namespace tt::model {

inline constexpr int Seats = 4;
inline constexpr int RoundsPerMatch = 5;
inline constexpr int TricksPerRound = 13;
// What the bid slider offers, for every seat.
inline constexpr int LowestBid = 1;
inline constexpr int HighestBid = 13;

using Seat = std::uint8_t;
inline constexpr Seat HumanSeat = 0;
inline constexpr Seat NoSeat = 0xff;
inline constexpr Seat NextSeat(Seat seat) { return static_cast<Seat>((seat + 1) % Seats); }

// Dealing: the round's cards are still to be dealt. Bidding, Playing: the
// seat to act bids or plays. TrickFull: four cards lie on the table, waiting
// to be gathered. RoundScored: a round of 1 to 4 is over and scored.
// MatchOver: the fifth round is scored and the match decided.
enum class Phase : std::uint8_t { Dealing, Bidding, Playing, TrickFull, RoundScored, MatchOver };

// Card values held on the stack, for the rules to read without an allocation.
struct CardValues {
  std::array<cards::Card, TricksPerRound> cards{};
  std::uint8_t size = 0;

  // The values of the codes, each entry written once.
  static CardValues Of(const CardCode* codes, int count) { return Of(codes, count, std::make_index_sequence<TricksPerRound>()); }
  const cards::Card& operator[](int i) const { return cards[static_cast<std::size_t>(i)]; }
  operator cards::HandSpan() const { return {cards.data(), size}; }

 private:
  template <std::size_t... I>
  static CardValues Of(const CardCode* codes, int count, std::index_sequence<I...>) {
    return {{(static_cast<int>(I) < count ? CardOf(codes[I]) : cards::Card{})...}, static_cast<std::uint8_t>(count)};
  }
};

// A hand kept sorted: ascending codes are the table's hand order. The
// places after the last card hold NoCard.
struct HandCards {
  std::array<CardCode, TricksPerRound> cards = [] {
    std::array<CardCode, TricksPerRound> none{};
    none.fill(NoCard);
    return none;
  }();
  std::uint8_t size = 0;

  const CardCode* begin() const { return cards.data(); }
  const CardCode* end() const { return cards.data() + size; }
  CardCode operator[](int i) const { return cards[static_cast<std::size_t>(i)]; }
  // The position of the card in the hand, -1 when it is not there.
  int Find(CardCode card) const;
  bool Contains(CardCode card) const { return Find(card) >= 0; }
  // Keeps the order; false when the hand is full or already holds the card.
  bool Insert(CardCode card);
  void RemoveAt(int position);
  // The card values the rules work on, in hand order.
  CardValues Values() const;
  // The same as cards::CountSuits of the values, read off the codes: the
  // suits lie in runs of 13 codes.
  cards::SuitCounts Suits() const;
  friend bool operator==(const HandCards&, const HandCards&) = default;
};

struct Play {
  Seat seat = NoSeat;
  CardCode card = NoCard;
  friend bool operator==(const Play&, const Play&) = default;
};

// The cards of one trick in playing order; entry 0 led it.
struct Trick {
  std::array<Play, Seats> plays{};
  std::uint8_t count = 0;
  Seat leader = NoSeat;
  // The seat whose card wins the trick as it stands; NoSeat while it is empty.
  Seat winner = NoSeat;

  bool Empty() const { return count == 0; }
  bool Full() const { return count == Seats; }
  // The cards' values in playing order.
  CardValues Values() const;
  // The led card and the winning card, as the rules read a trick followed.
  cards::Table Table() const;
  friend bool operator==(const Trick&, const Trick&) = default;
};

struct Move {
  enum class Kind : std::uint8_t { Bid, Card };
  Kind kind = Kind::Card;
  std::int8_t bid = 0;
  CardCode card = NoCard;

  static Move MakeBid(int bid) { return {Kind::Bid, static_cast<std::int8_t>(bid), NoCard}; }
  static Move PlayCard(CardCode card) { return {Kind::Card, 0, card}; }
  friend bool operator==(const Move&, const Move&) = default;
};

// The legal moves of the seat to act: a span of bids, or cards of its hand
// in hand order. Nothing when no seat may act.
struct Moves {
  bool bidding = false;
  std::int8_t lowestBid = 0;
  std::int8_t highestBid = -1;
  std::array<CardCode, TricksPerRound> cards{};
  std::uint8_t count = 0;

  const CardCode* begin() const { return cards.data(); }
  const CardCode* end() const { return cards.data() + count; }
  bool Allows(const Move& move) const;
  // Every move, bids first to last or cards in hand order.
  int Size() const { return bidding ? highestBid - lowestBid + 1 : count; }
  Move At(int i) const { return bidding ? Move::MakeBid(lowestBid + i) : Move::PlayCard(cards[i]); }
  friend bool operator==(const Moves&, const Moves&) = default;
};

// Why a move was not applied. The last three are the rules' own reasons
// (cards::RuledOut) for a card that may not follow.
enum class Refusal : std::uint8_t { None, NotNow, OutOfTurn, NotInHand, BidOutOfRange, FollowSuit, BeatWinning, PlaySpade };

// The line a player reads for a refusal; the rules' reasons read as the
// table's hint does ("Play a heart that beats the ten").
std::string RefusalText(Refusal why, const cards::Table& table);

// What a step of the match did, for the table to show. Dealt: the round is
// dealt, seat leads the bidding. BidMade, CardPlayed: seat bid or played.
// TrickFull: the fourth card is down and seat's card takes the trick.
// TrickWon: seat is credited with the trick and leads next (unless the round
// ends). RoundScored: the round's scores are in. MatchOver: seat won.
enum class EventKind : std::uint8_t { Dealt, BidMade, CardPlayed, TrickFull, TrickWon, RoundScored, MatchOver };

struct Event {
  EventKind kind = EventKind::Dealt;
  Seat seat = NoSeat;
  CardCode card = NoCard;
  std::int8_t bid = 0;
  friend bool operator==(const Event&, const Event&) = default;
};

struct Events {
  std::array<Event, 4> list{};
  std::uint8_t count = 0;

  void Add(Event event) { list[count++] = event; }
  const Event* begin() const { return list.data(); }
  const Event* end() const { return list.data() + count; }
  bool Has(EventKind kind) const;
};

struct Outcome {
  Refusal refused = Refusal::None;
  Events events;
  bool Applied() const { return refused == Refusal::None; }
};

// Every seat's figure, seat order.
using BySeat = std::array<int, Seats>;

// Every field of a match. Match keeps one and changes it only by the rules;
// the text form reads one and checks it before it becomes a match.
struct MatchState {
  std::array<HandCards, Seats> hands{};
  // The seat that played each card this round; NoSeat while it is unplayed.
  std::array<Seat, DeckSize> playedBy{};
  // This round's cards in the order they were played, four to a trick; as
  // many as playedBy names.
  std::array<CardCode, DeckSize> playOrder{};
  Trick trick{};
  // The last trick gathered this round; empty before the first.
  Trick lastTrick{};
  // Each seat's score of rounds 1 to 5 in tenths; 0 until scored.
  std::array<std::array<std::int16_t, Seats>, RoundsPerMatch> scores{};
  // 0 while the seat has not bid this round.
  std::array<std::int8_t, Seats> bids{};
  std::array<std::uint8_t, Seats> won{};
  // Tricks of the match led in hearts, clubs and diamonds.
  std::array<std::uint8_t, 3> tally{};
  Phase phase = Phase::Dealing;
  // 1 to 5.
  std::uint8_t round = 1;
  std::uint8_t roundsScored = 0;
  std::uint8_t tricksPlayed = 0;
  // The seat number that opened the match (1 to 3); 0 before the first deal.
  std::uint8_t firstLeader = 0;
  // The seat number that opened the previous match, which this one may not open with.
  std::uint8_t lastFirstLeader = 0;
  // The seat that led this round's bidding and first trick.
  Seat roundLeader = NoSeat;
  // The seat that may act; NoSeat while nobody may.
  Seat toAct = NoSeat;

  friend bool operator==(const MatchState&, const MatchState&) = default;
};

class Match {
 public:
  // A match before its first deal. lastFirstLeader is the seat number that
  // opened the previous match (0 for none): this one will not open with it.
  static Match New(int lastFirstLeader = 0);
  // A state taken as it is; the text form checks one before it comes here.
  static Match FromState(const MatchState& state);

  // In the first round the first leader is drawn first, then the 52 cards are
  // dealt, both exactly as the table draws them from the game's generator.
  Events Deal(Random& random);
  // The same with these hands in place of drawn ones (a resumed round, a
  // test's table); false, and nothing changed, unless it is time to deal and
  // they are 13 each of the deck's 52 cards.
  bool DealThese(const std::array<HandCards, Seats>& hands, Random& random, Events* events = nullptr);

  // The legal moves of the seat to act. The human follows by the table's
  // stricter rule (beat the winning card with the led suit when it can);
  // a computer seat may play anything of its follow run.
  const Moves& Legal() const { return legal_; }
  // A bid or a card of the seat; refused with its reason, and nothing
  // changed, unless it is legal now.
  Outcome Apply(Seat seat, Move move);
  // A move the match is told of rather than asked: a seat at a server's
  // table, whose hand this device holds only stand-ins for. The turn, the
  // phase and the card's being in the hand are checked; the server has
  // judged the rest.
  Outcome Impose(Seat seat, Move move);
  // A full trick is credited to its winner, counted in the led-suit tally,
  // kept as the last trick and cleared; the 13th scores the round.
  Outcome Gather();
  // After a scored round of 1 to 4: the next round, to be dealt.
  Outcome NextRound();

  const MatchState& state() const { return s_; }
  Phase phase() const { return s_.phase; }
  int round() const { return s_.round; }
  Seat toAct() const { return s_.toAct; }
  const HandCards& hand(Seat seat) const { return s_.hands[seat]; }
  int bid(Seat seat) const { return s_.bids[seat]; }
  int won(Seat seat) const { return s_.won[seat]; }
  const Trick& trick() const { return s_.trick; }
  const Trick& lastTrick() const { return s_.lastTrick; }
  // The running totals in tenths, over the rounds scored.
  BySeat Totals() const;
  // The seat that won the match; NoSeat until it is over.
  Seat Winner() const;

  friend bool operator==(const Match&, const Match&) = default;

 private:
  void DrawFirstLeader(Random& random);
  void Carry(Seat seat, Move move, Outcome& outcome);
  void StartBidding(Events& events);
  Refusal WhyNot(Seat seat, const Move& move) const;
  Refusal WhyNotCard(Seat seat, CardCode card) const;
  void PlayCard(Seat seat, CardCode card, Events& events);
  void ScoreRound(Events& events);
  // Worked out once for each state, as every move asks for them and a policy's view too.
  void FindLegal();

  MatchState s_;
  Moves legal_;
};

// Whether the human's running total is at least every computer seat's: a
// round after which it is counts as won in the player's record.
bool HumanLeads(const BySeat& totals);
// The match's winner by its totals: the human on a tie for first place, and
// among the computer seats the lowest-numbered.
Seat MatchWinner(const BySeat& totals);
// The legal cards of a seat of that kind holding the hand, with that trick on the table.
Moves LegalCards(const HandCards& hand, const Trick& trick, bool human);

}  // namespace tt::model
