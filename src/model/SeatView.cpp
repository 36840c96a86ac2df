// SPDX-License-Identifier: MIT
#include "model/SeatView.h"

namespace tt::model {

// Every field is written once, where filling in a default view would write it twice.
SeatView ViewOf(const Match& match, Seat seat) {
  const MatchState& s = match.state();
  return {.seat = seat,
          .phase = s.phase,
          .toAct = s.toAct,
          .round = s.round,
          .tricksPlayed = s.tricksPlayed,
          .roundLeader = s.roundLeader,
          .hand = seat < Seats ? s.hands[seat] : HandCards{},
          .handSizes = {s.hands[0].size, s.hands[1].size, s.hands[2].size, s.hands[3].size},
          .playedBy = s.playedBy,
          .playOrder = s.playOrder,
          .trick = s.trick,
          .lastTrick = s.lastTrick,
          .bids = s.bids,
          .won = s.won,
          .tally = s.tally,
          .scores = s.scores,
          .roundsScored = s.roundsScored,
          .totals = match.Totals(),
          .legal = seat == s.toAct ? match.Legal() : Moves{}};
}

}  // namespace tt::model
