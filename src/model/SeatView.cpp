#include "model/SeatView.h"

namespace tt::model {

SeatView ViewOf(const Match& match, Seat seat) {
  const MatchState& s = match.state();
  SeatView view;
  view.seat = seat;
  view.phase = s.phase;
  view.toAct = s.toAct;
  view.round = s.round;
  view.tricksPlayed = s.tricksPlayed;
  view.roundLeader = s.roundLeader;
  if (seat < Seats) view.hand = s.hands[seat];
  for (int i = 0; i < Seats; ++i) view.handSizes[i] = s.hands[i].size;
  view.playedBy = s.playedBy;
  view.trick = s.trick;
  view.lastTrick = s.lastTrick;
  view.bids = s.bids;
  view.won = s.won;
  view.tally = s.tally;
  view.scores = s.scores;
  view.roundsScored = s.roundsScored;
  view.totals = match.Totals();
  if (seat == s.toAct) view.legal = match.Legal();
  return view;
}

}  // namespace tt::model
