// SPDX-License-Identifier: MIT
#pragma once
// What one seat may know of the match: its own hand, every card played this
// round and by whom, the bids, the tricks won, the scores, whose turn it is,
// the led-suit tally and the trick on the table. A policy is given this and
// never the match, so by its type it cannot read a hand it does not hold.
#include <array>
#include <cstdint>

#include "model/Match.h"

namespace tt::model {

struct SeatView {
  Seat seat = NoSeat;
  Phase phase = Phase::Dealing;
  Seat toAct = NoSeat;
  int round = 1;
  int tricksPlayed = 0;
  // The seat that led this round.
  Seat roundLeader = NoSeat;
  HandCards hand{};
  // How many cards each seat still holds.
  std::array<std::uint8_t, Seats> handSizes{};
  // The seat that played each card this round; NoSeat while it is unplayed.
  std::array<Seat, DeckSize> playedBy{};
  // This round's cards in the order they were played, four to a trick.
  std::array<CardCode, DeckSize> playOrder{};
  Trick trick{};
  Trick lastTrick{};
  // 0 for a seat that has not bid yet.
  std::array<std::int8_t, Seats> bids{};
  std::array<std::uint8_t, Seats> won{};
  std::array<std::uint8_t, 3> tally{};
  std::array<std::array<std::int16_t, Seats>, RoundsPerMatch> scores{};
  int roundsScored = 0;
  BySeat totals{};
  // The seat's legal moves when it is to act; nothing otherwise.
  Moves legal{};

  bool MyTurn() const { return toAct == seat; }
  friend bool operator==(const SeatView&, const SeatView&) = default;
};

SeatView ViewOf(const Match& match, Seat seat);

}  // namespace tt::model
