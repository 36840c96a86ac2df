// SPDX-License-Identifier: MIT
#pragma once
// What chooses a seat's moves: given only that seat's view and a generator of
// its own, a bid or a card. The table's computer seats, the auto-player of
// the human seat and the arena's levels are all policies.
#include "model/Random.h"
#include "model/SeatView.h"

namespace tt::policies {

class Policy {
 public:
  virtual ~Policy() = default;
  // Called only on the seat's turn to bid; the result is one of view.legal.
  virtual int Bid(const model::SeatView& view, model::Random& random) = 0;
  // Called only on the seat's turn to play; the result is one of view.legal.
  virtual model::CardCode Play(const model::SeatView& view, model::Random& random) = 0;

  // The move for the phase the view shows.
  model::Move Choose(const model::SeatView& view, model::Random& random) {
    if (view.phase == model::Phase::Bidding) return model::Move::MakeBid(Bid(view, random));
    return model::Move::PlayCard(Play(view, random));
  }
};

}  // namespace tt::policies
