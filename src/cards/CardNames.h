// SPDX-License-Identifier: MIT
#pragma once
// What the game knows about a card it reads from the card object's name: the
// rank text ("A", "K", ..., "10", ..., "2") followed by one suit letter.
#include <string>
#include <string_view>
#include <vector>

#include "cards/Card.h"

namespace tt {
class GameObject;
}

namespace tt::cards {

// The suit letter: the third character for the ten (its name begins with "1"),
// otherwise the second. No name the deal creates is too short for this.
char16_t GetSymbol(std::string_view cardName);
char16_t GetSymbol(const GameObject& card);
// The first character of the name; "1" for the ten.
char16_t RankChar(std::string_view cardName);

// The index of the card's rank character in the rank order, -1 when missing
// (a missing rank outranks every listed one).
int RankPosition(const std::vector<char16_t>& rankOrder, std::string_view cardName);
// A smaller rank position is the higher card; suits are not compared.
bool Outranks(const std::vector<char16_t>& rankOrder, std::string_view card,
              std::string_view other);

// The rank characters from the highest to the lowest: A K Q J 1 9 8 ... 2.
std::vector<char16_t> StandardCardOrder();
// The rank texts in the same order, the ten as "10".
std::vector<std::string> RankTexts();
// All 52 card names in the order of a sorted hand: spades, hearts, clubs,
// diamonds, each suit from its highest card down.
std::vector<std::string> StandardCardsOrder();
// One of the 52 card names.
bool IsCardName(std::string_view name);

}  // namespace tt::cards
