// SPDX-License-Identifier: MIT
// Suit letters, rank order and the hand sort, read from card names alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/CardNames.h"
#include "cards/HandSort.h"
#include "platform/scene/Scene.h"
#include "support/Harness.h"

namespace tt {
namespace {

// Checks the card-name helpers against literal expected values, then sorts whole hands. The suit
// and rank tests pass plain strings, while the sort test goes through Sorted, which builds scene
// objects with those names and reads the names back after sorting. The case "10S-extra" shows that
// the suit is the letter straight after the rank, not the last character.
TEST(CardNamesTest, SuitLetterFollowsTheRankText) {
  struct Case {
    const char* name;
    char16_t suit;
  };
  for (const Case& c : {Case{"10H", u'H'}, Case{"QS", u'S'}, Case{"2D", u'D'}, Case{"AC", u'C'},
                        Case{"10S-extra", u'S'}}) {
    EXPECT_EQ(cards::GetSymbol(c.name), c.suit) << c.name;
  }
}

TEST(CardNamesTest, RankOrderRunsFromAceToTwoAndAMissingRankOutranksAll) {
  const std::vector<char16_t> order = cards::StandardCardOrder();
  // Each rank is one character, so the ten is listed as '1'.
  EXPECT_EQ(order, (std::vector<char16_t>{u'A', u'K', u'Q', u'J', u'1', u'9', u'8', u'7', u'6',
                                           u'5', u'4', u'3', u'2'}));
  EXPECT_TRUE(cards::Outranks(order, "AS", "KS"));
  EXPECT_TRUE(cards::Outranks(order, "10H", "9H"));
  EXPECT_FALSE(cards::Outranks(order, "5C", "5D")) << "equal ranks do not outrank";
  // With no queen listed, "QH" has position -1, ahead of the ace at 0.
  const std::vector<char16_t> noQueen{u'A', u'K', u'J'};
  EXPECT_EQ(cards::RankPosition(noQueen, "QH"), -1);
  EXPECT_TRUE(cards::Outranks(noQueen, "QH", "AH"));
}

TEST(CardNamesTest, HandOrderListsEverySuitFromItsHighestCard) {
  const std::vector<std::string> order = cards::StandardCardsOrder();
  ASSERT_EQ(order.size(), 52u);
  EXPECT_EQ(order[0], "AS");
  // Thirteen names a suit: the ten follows A, K, Q and J at index 4, and hearts, clubs and
  // diamonds start at 13, 26 and 39.
  EXPECT_EQ(order[4], "10S");
  EXPECT_EQ(order[12], "2S");
  EXPECT_EQ(order[13], "AH");
  EXPECT_EQ(order[26], "AC");
  EXPECT_EQ(order[51], "2D");
}

// SortCards orders object references, so each name becomes an object. The harness has to outlive
// the loop that reads the names back, as its scene holds the objects.
std::vector<std::string> Sorted(const std::vector<std::string>& hand) {
  std::vector<ObjectRef> cards;
  test::Harness h([&](Scene& s) {
    for (const std::string& name : hand) cards.push_back(&s.CreateObject(name));
  });
  cards::SortCards(cards, cards::StandardCardsOrder());
  std::vector<std::string> names;
  for (const ObjectRef& card : cards) names.push_back(card->Name());
  return names;
}

TEST(CardNamesTest, SortCardsLaysAHandInHandOrder) {
  using Hand = std::vector<std::string>;
  struct Case {
    const char* what;
    Hand hand;
    Hand sorted;
  };
  const Case cases[] = {
      {"empty", {}, {}},
      {"one card", {"7D"}, {"7D"}},
      {"already sorted", {"KS", "10H", "2C"}, {"KS", "10H", "2C"}},
      {"a dealt hand",
       {"3D", "10H", "AS", "2C", "QH", "9S", "KD", "JC", "4H", "5S", "AD", "8C", "6H"},
       {"AS", "9S", "5S", "QH", "10H", "6H", "4H", "JC", "8C", "2C", "AD", "KD", "3D"}},
      {"no hearts: clubs follow the spades", {"4C", "2S", "QD", "AC"}, {"2S", "AC", "4C", "QD"}},
      {"a card missing from the order goes first", {"KH", "XX", "AS"}, {"XX", "AS", "KH"}},
  };
  // The case's label tells which hand failed, as one loop runs them all.
  for (const Case& c : cases) EXPECT_EQ(Sorted(c.hand), c.sorted) << c.what;
}

}  // namespace
}  // namespace tt
