// SPDX-License-Identifier: MIT
#pragma once
// Between the table's objects and the match as a value: a card object's code,
// a hand of objects as the value's hand, the game's generator as the one the
// value and its policies draw from, and the check that the table still shows
// the value it keeps.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/Match.h"
#include "platform/devices/Services.h"
#include "platform/scene/ObjectRef.h"

namespace tt {

// The game's own generator, for the value's deal and the policies' draws, so
// a seeded game draws exactly what it drew before the value kept the match.
class DeviceRandom final : public model::Random {
 public:
  explicit DeviceRandom(RandomSource& source) : source_(source) {}
  int Range(int minInclusive, int maxExclusive) override { return source_.Range(minInclusive, maxExclusive); }

 private:
  RandomSource& source_;
};

// Refuses to draw: for a step of the match whose draws the table has already made.
class NoDraws final : public model::Random {
 public:
  int Range(int minInclusive, int) override { return minInclusive; }
};

// NoCard for an object that is gone or not a card.
model::CardCode CodeOfCard(const ObjectRef& card);
model::HandCards HandOf(const std::vector<ObjectRef>& cards);

// What the table shows of a match at rest (the table empty, nothing being
// resolved), to be compared with the value it keeps.
struct TableAtRest {
  std::array<std::size_t, model::Seats> handSizes{};
  // The cards themselves, where the check can afford to read them all.
  std::optional<std::array<model::HandCards, model::Seats>> hands;
  int tricksPlayed = 0;
  std::array<int, 3> tally{};
  // The seat number whose turn comes next.
  int leader = 0;
};

// "" when the table shows the match, else the first thing that differs.
std::string Mismatch(const model::Match& match, const TableAtRest& table);

}  // namespace tt
