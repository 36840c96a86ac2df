// SPDX-License-Identifier: MIT
#pragma once
// The rules of the game on card values: which cards a seat may play, which
// card wins a trick, how a computer seat bids and picks, what a round scores.
// A hand is always sorted: spades, hearts, clubs, diamonds, each suit from its
// highest card down, so the cards of one suit lie in one run.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cards/Card.h"

namespace tt::cards {

using Hand = std::vector<Card>;
// What the rules read of a hand: any run of cards, a hand or a table, held anywhere.
using HandSpan = std::span<const Card>;

struct SuitCounts {
  int s = 0;
  int h = 0;
  int c = 0;
  int d = 0;
  friend bool operator==(const SuitCounts&, const SuitCounts&) = default;
};

SuitCounts CountSuits(HandSpan hand);

// Positions first to last of a sorted hand, both included.
struct Range {
  int first = 0;
  int last = 0;
  friend bool operator==(const Range&, const Range&) = default;
};

// The run a follower must play from: the led suit's when the hand holds it,
// else the spades, else the whole hand. restricted is false for the whole hand.
struct SuitRun {
  Range range;
  bool restricted = true;
};
SuitRun FollowRun(const SuitCounts& counts, char16_t ledSuit, int handSize);

// What the table holds when a seat follows: the led card and the card that
// wins the trick so far.
struct Table {
  Card led;
  Card winning;
};

// The human's playable cards when following: the follow run, narrowed to the
// led-suit cards that beat the winning card when the hand's highest card of the
// led suit beats it, unless a spade has taken a trick led in another suit.
Range BeatingRun(HandSpan hand, const SuitRun& run, const Table& table);

// Why the card at a position of the hand may not be played on a trick it
// follows, by the same rules as BeatingRun: it is of another suit than the led
// one the hand holds, it is of the led suit but cannot beat the winning card
// while another can, or the hand holds no card of the led suit but a spade.
enum class RuledOut { No, FollowSuit, BeatWinning, PlaySpade };
RuledOut WhyRuledOut(HandSpan hand, const Table& table, int position);

// The line a player reads for it: "Follow the suit led", "Play a heart that
// beats the ten", "Play a spade"; empty for a card that may be played.
std::string RuledOutText(RuledOut why, const Table& table);

// The index of the card that wins the cards played so far (in playing order):
// the highest spade, else the highest card of the suit led.
std::size_t WinningIndex(HandSpan played);

// A computer seat's legal range as "firstxlast", and back; a text that does
// not fit the hand stands for the whole hand.
std::string RangeText(Range range);
Range ParseRange(std::string_view text, int handSize);

// A computer seat's bid: a trick for each ace and king, one more for three
// spades with a short side suit, and never less than 1.
int BotBid(HandSpan hand);

// What a computer seat knows when it picks inside its range.
struct PickContext {
  Table table;
  // The seat number of the seat whose turn it is (1 Player .. 4 Bot3).
  int turnValue = 0;
  // Tricks of the match led in hearts, clubs and diamonds so far.
  int heartsLed = 0;
  int clubsLed = 0;
  int diamondsLed = 0;
};

// The position in hand a computer seat plays from its legal range, or nothing
// when its rules pick no card (the seat then plays the range's last card).
std::optional<int> BotPick(HandSpan hand, const SuitCounts& counts, Range range, const PickContext& context);

// A round's score: the bid plus a tenth for every trick over it, minus the bid
// when short of it; worked in 32-bit floats, as the sheet shows it.
float RoundScore(int bid, int tricksWon);

// A round score as a whole number of tenths. Every score is one, so running
// totals kept in tenths are exact: two totals that read the same are equal,
// where float sums of the same tenths can differ in their last bits.
int Tenths(float score);

}  // namespace tt::cards
