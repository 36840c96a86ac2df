// SPDX-License-Identifier: MIT
// The model's pieces that must agree with the game's own: its generator draws
// what the game's does for the same seed, and its card codes are the rules'
// cards in the order a sorted hand lies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/CardNames.h"
#include "model/CardCode.h"
#include "model/Generator.h"
#include "platform/devices/SeededRandom.h"

namespace tt::model {
namespace {

TEST(DrawsTest, TheGeneratorDrawsWhatTheGamesDoesForTheSameSeed) {
  for (const std::uint64_t seed : {0ull, 1ull, 42ull, 0xffffffffffffffffull}) {
    Generator model(seed);
    SeededRandom game(seed);
    // Every span a match draws from, the empty and the widest too.
    for (int i = 0; i < 2000; ++i) {
      const int low = i % 3 == 0 ? 1 : 0;
      const int high = low + i % 54;
      ASSERT_EQ(model.Range(low, high), game.Range(low, high)) << "seed " << seed << " draw " << i;
    }
    ASSERT_EQ(model.Range(-5, 1 << 30), game.Range(-5, 1 << 30));
  }
}

TEST(DrawsTest, CardCodesAreTheRulesCardsInHandOrder) {
  const std::vector<std::string> order = cards::StandardCardsOrder();
  ASSERT_EQ(order.size(), static_cast<std::size_t>(DeckSize));
  for (int code = 0; code < DeckSize; ++code) {
    const CardCode c = static_cast<CardCode>(code);
    EXPECT_EQ(CardName(c), order[code]);
    EXPECT_EQ(CodeOf(order[code]), c);
    EXPECT_EQ(CardOf(c), cards::ReadCard(order[code])) << order[code];
  }
  EXPECT_EQ(CardName(NoCard), "");
  EXPECT_EQ(CodeOf("1S"), std::nullopt);
  EXPECT_EQ(CardOf(NoCard), cards::Card{});
}

}  // namespace
}  // namespace tt::model
