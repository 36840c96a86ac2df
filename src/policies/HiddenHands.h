// SPDX-License-Identifier: MIT
#pragma once
// What a seat can tell about the hands it cannot see, from its view alone:
// which cards are still out, how many each other seat holds, and the cards a
// seat has shown it cannot hold (a suit it failed to follow, the spade it
// could not have held when it threw another suit, and for the human's seat a
// card of the led suit higher than one it let stand, since its rule would
// have made it beat). Every deal a stronger seat imagines agrees with these.
#include <array>
#include <cstdint>

#include "model/Random.h"
#include "model/SeatView.h"

namespace tt::policies {

using CardSet = std::uint64_t;

inline constexpr CardSet Bit(model::CardCode card) { return CardSet{1} << card; }
// The thirteen codes of a suit in a set: 0 spades, 1 hearts, 2 clubs, 3 diamonds.
inline constexpr CardSet SuitCards(int suit) { return ((CardSet{1} << 13) - 1) << (13 * suit); }
inline constexpr int SuitOf(model::CardCode card) { return card / 13; }

CardSet SetOf(const model::HandCards& hand);

struct HiddenHands {
  // The cards held by the seats other than the viewer.
  CardSet unseen = 0;
  // The cards each seat is known not to hold.
  std::array<CardSet, model::Seats> ruledOut{};
  std::array<int, model::Seats> sizes{};
};

HiddenHands ReadHidden(const model::SeatView& view);

// Hands for the other seats that agree with what the view has shown, drawn
// from random; the viewer's own hand is its own. Most deals come at the first
// or second draw; a view the draws keep failing on is dealt by a search, so
// a deal always comes back for a view of a real match.
std::array<model::HandCards, model::Seats> SampleHands(const model::SeatView& view, const HiddenHands& hidden,
                                                       model::Random& random);

}  // namespace tt::policies
