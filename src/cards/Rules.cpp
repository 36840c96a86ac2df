// SPDX-License-Identifier: MIT
#include "cards/Rules.h"

#include <charconv>
#include <cmath>

#include "cards/CardNames.h"

namespace tt::cards {

// Works out on plain card values what a seat may play, who takes a trick, and what a computer seat
// bids and plays. For a follower, CountSuits gives the suit lengths, FollowRun turns them into
// positions and BeatingRun narrows these; WhyRuledOut goes through the same steps to explain a
// refusal. BotPick chooses inside a range it is given. Positions are right only for a sorted hand,
// and no state is kept between calls.
SuitCounts CountSuits(HandSpan hand) {
  SuitCounts counts;
  for (const Card& card : hand) {
    switch (card.suit) {
      case Spades: ++counts.s; break;
      case Hearts: ++counts.h; break;
      case Clubs: ++counts.c; break;
      case Diamonds: ++counts.d; break;
      default: break;
    }
  }
  return counts;
}

// A suit starts where the lengths of the suits before it end: with 3 spades, 4 hearts and 2 clubs,
// a heart lead gives 3 to 6 and a club lead 7 to 8. A spade lead has no line of its own and falls
// to the spade test. An empty hand gives 0 to -1, unrestricted.
SuitRun FollowRun(const SuitCounts& n, char16_t ledSuit, int handSize) {
  if (ledSuit == Hearts && n.h > 0) return {{n.s, n.s + n.h - 1}};
  if (ledSuit == Clubs && n.c > 0) return {{n.s + n.h, n.s + n.h + n.c - 1}};
  if (ledSuit == Diamonds && n.d > 0) return {{n.s + n.h + n.c, n.s + n.h + n.c + n.d - 1}};
  if (n.s > 0) return {{0, n.s - 1}};
  return {{0, handSize - 1}, false};
}

Range BeatingRun(HandSpan hand, const SuitRun& run, const Table& table) {
  Range range = run.range;
  const int size = static_cast<int>(hand.size());
  if (!run.restricted || range.first < 0 || range.first >= size) return range;
  const Card& highest = hand[range.first];
  const char16_t led = table.led.suit;
  // A trump on a trick led in another suit lifts the duty to beat.
  if (highest.suit != led || table.winning.suit != led || !Outranks(highest, table.winning)) return range;
  // The run goes from high to low, so the cards that beat the winning one lie at its front:
  // against a ten, a run of ace, queen, nine, four is cut after the queen.
  int p = range.first;
  while (p + 1 < size && hand[p + 1].suit == highest.suit && Outranks(hand[p + 1], table.winning)) ++p;
  range.last = p;
  return range;
}

RuledOut WhyRuledOut(HandSpan hand, const Table& table, int position) {
  const int size = static_cast<int>(hand.size());
  if (position < 0 || position >= size) return RuledOut::No;
  const SuitRun run = FollowRun(CountSuits(hand), table.led.suit, size);
  const Range playable = BeatingRun(hand, run, table);
  if (position >= playable.first && position <= playable.last) return RuledOut::No;
  if (!run.restricted) return RuledOut::No;
  // A restricted run that does not open with the led suit can only be the spades FollowRun fell
  // back to.
  const bool holdsLedSuit = hand[run.range.first].suit == table.led.suit;
  if (!holdsLedSuit) return RuledOut::PlaySpade;
  // A card inside the run but outside the playable range was cut off by BeatingRun.
  const bool inRun = position >= run.range.first && position <= run.range.last;
  return inRun ? RuledOut::BeatWinning : RuledOut::FollowSuit;
}

namespace {

std::string SuitWord(char16_t suit) {
  switch (suit) {
    case Spades: return "spade";
    case Hearts: return "heart";
    case Clubs: return "club";
    case Diamonds: return "diamond";
    default: return "card";
  }
}

std::string RankWord(char16_t rankChar) {
  switch (rankChar) {
    case u'A': return "ace";
    case u'K': return "king";
    case u'Q': return "queen";
    case u'J': return "jack";
    case u'1': return "ten";
    case u'9': return "nine";
    case u'8': return "eight";
    case u'7': return "seven";
    case u'6': return "six";
    case u'5': return "five";
    case u'4': return "four";
    case u'3': return "three";
    case u'2': return "two";
    default: return "winning card";
  }
}

}  // namespace

std::string RuledOutText(RuledOut why, const Table& table) {
  switch (why) {
    case RuledOut::FollowSuit: return "Follow the suit led";
    // BeatingRun narrows the run only while the winning card is of the led suit, so one suit word
    // fits both cards.
    case RuledOut::BeatWinning:
      return "Play a " + SuitWord(table.led.suit) + " that beats the " + RankWord(table.winning.rankChar);
    case RuledOut::PlaySpade: return "Play a spade";
    case RuledOut::No: break;
  }
  return "";
}

// Each card meets the best so far: the same suit is settled by rank, a spade beats another suit,
// and other cards change nothing. Ten of hearts, king of hearts, two of spades, ace of hearts
// moves the index from 0 to 1 to 2, where it stays. An empty table gives 0 as well, so the caller
// needs at least one card.
std::size_t WinningIndex(HandSpan played) {
  std::size_t best = 0;
  for (std::size_t i = 1; i < played.size(); ++i) {
    if (played[i].suit == played[best].suit) {
      // A card of equal rank does not take the lead from the one before it.
      if (Outranks(played[i], played[best])) best = i;
    } else if (played[i].suit == Spades) {
      best = i;
    }
  }
  return best;
}

std::string RangeText(Range range) { return std::to_string(range.first) + "x" + std::to_string(range.last); }

Range ParseRange(std::string_view text, int handSize) {
  const Range whole{0, handSize - 1};
  const auto x = text.find('x');
  if (x == std::string_view::npos) return whole;
  Range parsed;
  const auto a = std::from_chars(text.data(), text.data() + x, parsed.first);
  const auto b = std::from_chars(text.data() + x + 1, text.data() + text.size(), parsed.last);
  // Both numbers must parse, be in order and lie in the hand: for 13 cards "3x6" gives 3 to 6,
  // while "3x13" falls back to 0 to 12.
  const bool ok = a.ec == std::errc() && b.ec == std::errc() && parsed.first >= 0 && parsed.first <= parsed.last &&
                  parsed.last < handSize;
  return ok ? parsed : whole;
}

int BotBid(HandSpan hand) {
  int bid = 0;
  for (const Card& card : hand) {
    if (card.rankChar == u'A' || card.rankChar == u'K') ++bid;
  }
  const SuitCounts n = CountSuits(hand);
  // Several short side suits still add only one: two aces, a king, four spades and two clubs bid
  // 4.
  if (n.s >= 3 && (n.h <= 2 || n.c <= 2 || n.d <= 2)) ++bid;
  return bid == 0 ? 1 : bid;
}

namespace {

// The lowest card of the range whose rank is higher than rankToBeat.
std::optional<int> LowestBeating(HandSpan hand, Range range, int rankToBeat) {
  // The lowest cards lie at the end, so the first hit from there is the cheapest card that beats
  // the rank.
  for (int i = range.last; i >= range.first; --i) {
    if (hand[i].rank < rankToBeat) return i;
  }
  return std::nullopt;
}

// The range is one suit: trump low or over-trump, play out the top card with
// the king (or the ace, except on the last seat), else beat the rank cheaply.
std::optional<int> PickInSuit(HandSpan hand, Range range, const PickContext& context) {
  const char16_t suit = hand[range.first].suit;
  const Card& led = context.table.led;
  const Card& winning = context.table.winning;
  if (led.suit != Spades && suit == Spades) {
    // Over another spade only a higher one will do, and there may be none; otherwise any spade
    // takes the lead, so the lowest is spent.
    if (winning.suit == Spades) return LowestBeating(hand, range, winning.rank);
    return range.last;
  }
  bool ace = false;
  bool king = false;
  for (int i = range.first; i <= range.last; ++i) {
    ace = ace || hand[i].rankChar == u'A';
    king = king || hand[i].rankChar == u'K';
  }
  // With the highest card first, range.first is the ace or the king here. In seat 4 an ace without
  // the king goes on to the cheaper choice below.
  if ((ace && context.turnValue <= 3) || king) return range.first;
  // A suit that is neither winning nor led has no rank to beat: no card is
  // below an unlisted rank.
  int rankToBeat = -1;
  if (suit == winning.suit) {
    rankToBeat = winning.rank;
  } else if (suit == led.suit) {
    rankToBeat = led.rank;
  }
  return LowestBeating(hand, range, rankToBeat);
}

// Neither the led suit nor spades: throw away by the side suits' lengths.
std::optional<int> PickDiscard(HandSpan hand, const SuitCounts& n, Range range, const PickContext& context) {
  if (n.s != 0) return std::nullopt;
  const auto at = [&](int i) -> std::optional<int> {
    if (i >= 0 && i < static_cast<int>(hand.size())) return i;
    return std::nullopt;
  };
  // When the side suits have been led unequally often, the lowest card of the longest one goes,
  // hearts before clubs before diamonds on a tie. There are no spades here, so 2 hearts, 4 clubs
  // and 3 diamonds give 2 + 4 - 1 = 5, the last club.
  if (context.heartsLed != context.clubsLed || context.clubsLed != context.diamondsLed) {
    if (n.h >= n.c && n.h >= n.d) return at(n.h - 1);
    if (n.c >= n.h && n.c >= n.d) return at(n.h + n.c - 1);
    return at(n.h + n.c + n.d - 1);
  }
  // After equal leads only three suits of equal length give a pick; other hands are left to the
  // caller.
  if (n.h != n.c || n.c != n.d) return std::nullopt;
  // The higher-ranked of each pair, the later one when they rank the same.
  int kept = 0;
  for (int i = 1; i <= range.last; ++i) {
    if (!(hand[kept].rank < hand[i].rank)) kept = i;
  }
  return kept;
}

}  // namespace

std::optional<int> BotPick(HandSpan hand, const SuitCounts& counts, Range range, const PickContext& context) {
  if (range.first == range.last) return range.first;
  // In a sorted hand, the same suit at both ends means the whole range is that suit.
  if (hand[range.first].suit == hand[range.last].suit) return PickInSuit(hand, range, context);
  return PickDiscard(hand, counts, range, context);
}

// A bid of 3 scores 3.2 with five tricks, 3 with three and -3 with two.
float RoundScore(int bid, int tricksWon) {
  const float b = static_cast<float>(bid);
  const float d = static_cast<float>(tricksWon) - b;
  if (d < 0) return -b;
  if (d > 0) return b + d / 10.0f;
  return b;
}

// Rounded, not cut: the float nearest 3.3 lies just below it, and cutting ten times that would
// give 32 instead of 33.
int Tenths(float score) { return static_cast<int>(std::lround(static_cast<double>(score) * 10.0)); }

}  // namespace tt::cards
