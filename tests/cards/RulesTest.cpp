// SPDX-License-Identifier: MIT
// The rules of the game on card values, case by case: no scene, no objects.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cards/Rules.h"

namespace tt::cards {
namespace {

using Names = std::vector<std::string>;

Hand Cards(const Names& names) {
  Hand hand;
  for (const std::string& name : names) hand.push_back(ReadCard(name));
  return hand;
}

Names Within(const Names& hand, Range range) {
  Names inside;
  for (int i = range.first; i <= range.last && i < static_cast<int>(hand.size()); ++i) inside.push_back(hand[i]);
  return inside;
}

TEST(RulesTest, ATrickGoesToTheHighestSpadeOrElseTheHighestCardOfTheSuitLed) {
  const struct {
    Names played;
    const char* winner;
  } cases[] = {
      {{"5H", "AC", "QH", "9H"}, "QH"},  // a higher club counts for nothing
      {{"5H", "KH", "2S", "AH"}, "2S"},  // the lowest spade beats every heart
      {{"4D", "QS", "3S", "AD"}, "QS"},
      {{"4S", "10S", "AH", "9S"}, "10S"},
      {{"7C"}, "7C"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.played[WinningIndex(Cards(c.played))], c.winner) << c.played.front();
  }
}

// The human's playable cards: follow suit; beat the winning card when the
// hand's highest card of the led suit can, unless a spade has taken a trick
// led in another suit; with none of the led suit, a spade; else anything.
TEST(RulesTest, TheHumanFollowsSuitBeatsWhenItCanAndTrumpsWhenVoid) {
  const struct {
    const char* what;
    Names hand;  // sorted
    Names table;
    Names playable;
  } cases[] = {
      {"must beat the queen", {"3S", "KH", "5H", "7C"}, {"QH"}, {"KH"}},
      {"only lower hearts: any heart", {"3S", "JH", "5H", "7C"}, {"QH"}, {"JH", "5H"}},
      {"every heart that beats", {"AH", "KH", "5H", "2D"}, {"QH"}, {"AH", "KH"}},
      {"a trump on the trick: any heart", {"KH", "5H", "2D"}, {"QH", "2S"}, {"KH", "5H"}},
      {"no hearts: a spade, any spade", {"AS", "3S", "7C"}, {"QH", "KS"}, {"AS", "3S"}},
      {"spades led: beat the spade", {"AS", "9S", "3S", "7C"}, {"10S"}, {"AS"}},
      {"neither the suit nor spades: anything", {"KC", "2D"}, {"QH"}, {"KC", "2D"}},
      {"diamonds led", {"AS", "KH", "QC", "JD", "3D"}, {"10D"}, {"JD"}},
  };
  for (const auto& c : cases) {
    const Hand hand = Cards(c.hand);
    const Hand table = Cards(c.table);
    const SuitRun run = FollowRun(CountSuits(hand), table.front().suit, static_cast<int>(hand.size()));
    const Range playable = BeatingRun(hand, run, {table.front(), table[WinningIndex(table)]});
    EXPECT_EQ(Within(c.hand, playable), c.playable) << c.what;
  }
}

// Why a card is ruled out, by the same rules that rule it out: every card of
// the hand either may be played or has a reason, and the two never disagree.
TEST(RulesTest, ARuledOutCardSaysWhyInThePlayersWords) {
  const struct {
    Names hand;  // sorted
    Names table;
    const char* card;
    const char* why;
  } cases[] = {
      {{"3S", "KH", "5H", "7C"}, {"10H"}, "5H", "Play a heart that beats the ten"},
      {{"3S", "KH", "5H", "7C"}, {"10H"}, "7C", "Follow the suit led"},
      {{"3S", "KH", "5H", "7C"}, {"10H"}, "3S", "Follow the suit led"},
      {{"AS", "9S", "3S", "7C"}, {"10S", "JS"}, "9S", "Play a spade that beats the jack"},
      {{"AS", "3S", "7C"}, {"QH", "KS"}, "7C", "Play a spade"},
      {{"KH", "5H", "2D"}, {"QH", "2S"}, "5H", ""},  // trumped: any heart
      {{"KC", "2D"}, {"QH"}, "2D", ""},
      {{"3S", "KH", "5H", "7C"}, {"10H"}, "KH", ""},
      {{"AS", "KD", "9D"}, {"QD", "AD"}, "9D", ""},  // no diamond beats the ace
  };
  for (const auto& c : cases) {
    const Hand hand = Cards(c.hand);
    const Hand played = Cards(c.table);
    const Table table{played.front(), played[WinningIndex(played)]};
    int position = 0;
    while (c.hand[position] != c.card) ++position;
    const RuledOut why = WhyRuledOut(hand, table, position);
    EXPECT_EQ(RuledOutText(why, table), c.why) << c.card << " on " << c.table.front();
    const SuitRun run = FollowRun(CountSuits(hand), table.led.suit, static_cast<int>(hand.size()));
    const Range playable = BeatingRun(hand, run, table);
    EXPECT_EQ(why == RuledOut::No, position >= playable.first && position <= playable.last) << c.card;
  }
}

TEST(RulesTest, AComputerSeatsRangeIsItsRunOfTheLedSuitNotNarrowedToWhatBeats) {
  const struct {
    Names hand;
    char16_t led;
    const char* text;
  } cases[] = {
      {{"AS", "KH", "5H", "7C"}, Hearts, "1x2"},
      {{"AS", "KH", "5H", "7C"}, Clubs, "3x3"},
      {{"AS", "3S", "KH", "7C"}, Diamonds, "0x1"},
      {{"KH", "7C", "2D"}, Spades, "0x2"},
      {{"JS"}, Spades, "0x0"},
  };
  for (const auto& c : cases) {
    const Hand hand = Cards(c.hand);
    EXPECT_EQ(RangeText(FollowRun(CountSuits(hand), c.led, static_cast<int>(hand.size())).range), c.text);
    EXPECT_EQ(RangeText(ParseRange(c.text, static_cast<int>(hand.size()))), c.text);
  }
  EXPECT_EQ(ParseRange("2x9", 4), (Range{0, 3})) << "a range that does not fit is the whole hand";
  EXPECT_EQ(ParseRange("junk", 4), (Range{0, 3}));
}

TEST(RulesTest, AComputerSeatBidsItsAcesAndKingsAndOneForLongSpades) {
  const struct {
    Names hand;
    int bid;
  } cases[] = {
      {{"AS", "KH", "2C", "3D"}, 2},
      // three spades, but no side suit of two or fewer
      {{"QS", "9S", "5S", "JH", "QH", "7H", "10C", "9C", "8C", "KD", "JD", "5D", "2D"}, 1},
      // three spades and two hearts
      {{"QS", "9S", "5S", "JH", "QH", "10C", "9C", "8C", "7C", "KD", "JD", "5D", "2D"}, 2},
      {{"AS", "KS", "5S", "AH", "QH", "10C", "9C", "8C", "7C", "QD", "JD", "5D", "2D"}, 4},
      {{"2C"}, 1},  // never less than one
  };
  for (const auto& c : cases) EXPECT_EQ(BotBid(Cards(c.hand)), c.bid) << c.hand.front() << " " << c.hand.size();
}

TEST(RulesTest, AComputerSeatPicksInsideItsRange) {
  const struct {
    const char* what;
    Names hand;
    Range range;
    Names table;  // led first
    int turnValue;
    std::optional<std::string> pick;
  } cases[] = {
      {"one card", {"AS", "5H"}, {1, 1}, {"KH"}, 2, "5H"},
      {"void in hearts: the lowest spade", {"AS", "9S", "3S", "7C"}, {0, 2}, {"KH"}, 2, "3S"},
      {"over a spade: the lowest that beats it", {"AS", "QS", "5S"}, {0, 2}, {"KH", "10S"}, 3, "QS"},
      {"cannot over-trump", {"9S", "5S"}, {0, 1}, {"KH", "10S"}, 3, std::nullopt},
      {"the king plays the top card", {"KH", "9H", "3H"}, {0, 2}, {"10H"}, 4, "KH"},
      {"the ace plays the top card, not on the last seat", {"AH", "9H", "3H"}, {0, 2}, {"10H"}, 2, "AH"},
      {"the last seat beats cheaply with the ace", {"AH", "QH", "3H"}, {0, 2}, {"10H"}, 4, "QH"},
      {"the lowest that beats the winner", {"9H", "7H", "3H"}, {0, 2}, {"5H", "8H"}, 3, "9H"},
      {"trumped: beat the led card", {"9H", "3H"}, {0, 1}, {"5H", "2S"}, 3, "9H"},
      {"nothing beats", {"7H", "3H"}, {0, 1}, {"8H"}, 3, std::nullopt},
  };
  for (const auto& c : cases) {
    const Hand table = Cards(c.table);
    const PickContext context{{table.front(), table[WinningIndex(table)]}, c.turnValue, 0, 0, 0};
    const Hand hand = Cards(c.hand);
    const std::optional<int> pick = BotPick(hand, CountSuits(hand), c.range, context);
    EXPECT_EQ(pick ? std::optional(c.hand[*pick]) : std::nullopt, c.pick) << c.what;
  }
}

// With neither the led suit nor spades the seat throws from its longest side
// suit while the led-suit tally is uneven; evenly led with evenly long suits it
// keeps the highest card of the range; otherwise it has no pick.
TEST(RulesTest, AComputerSeatWithNeitherTheSuitNorSpadesDiscards) {
  const Names hand{"KH", "9H", "2H", "QC", "3D"};
  const PickContext table{{ReadCard("7S"), ReadCard("7S")}, 2, 0, 0, 0};
  const auto pick = [&](const Names& names, PickContext context) {
    const Hand cards = Cards(names);
    const std::optional<int> at =
        BotPick(cards, CountSuits(cards), {0, static_cast<int>(names.size()) - 1}, context);
    return at ? names[*at] : std::string("none");
  };
  PickContext uneven = table;
  uneven.heartsLed = 1;
  EXPECT_EQ(pick(hand, uneven), "2H") << "the lowest heart, hearts being longest";
  uneven.clubsLed = 1;
  EXPECT_EQ(pick({"KH", "QC", "9C", "3D"}, uneven), "9C");
  EXPECT_EQ(pick({"KH", "QC", "AD"}, table), "AD") << "even tally and even suits: the highest card";
  EXPECT_EQ(pick(hand, table), "none");
}

TEST(RulesTest, ARoundScoresTheBidAndATenthForEachTrickOverOrLosesTheBid) {
  const struct {
    int bid, won;
    int tenths;
  } cases[] = {{4, 4, 40}, {4, 6, 42}, {4, 3, -40}, {1, 13, 22}, {3, 13, 40}, {5, 0, -50}, {0, 0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(Tenths(RoundScore(c.bid, c.won)), c.tenths) << c.bid << " bid, " << c.won << " won";
  }
}

}  // namespace
}  // namespace tt::cards
