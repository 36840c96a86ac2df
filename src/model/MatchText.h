// SPDX-License-Identifier: MIT
#pragma once
// A match as text, for the save to hold and a server to send: one line per
// field, words and numbers only, and reading checks the result against the
// rules (MatchCheck) so damaged or hand-edited text is refused, never played.
//
//   tricktable-model 1
//   phase dealing|bidding|playing|trick-full|round-scored|match-over
//   round <1..5> scored <rounds scored>
//   leaders <first leader 0..3> <previous match's 0..3> <round's seat | ->
//   to-act <seat | ->
//   tricks <gathered this round>
//   tally <hearts> <clubs> <diamonds>
//   bids <bid> x4                    0 for a seat yet to bid
//   won <tricks> x4
//   score <round> <tenths> x4        one line per scored round
//   hand <seat> <card>...            four lines, seats in order
//   played <seat> <card>...          four lines: each seat's cards played this round
//   trick <leader | -> <card>...     the cards on the table in playing order
//   last <leader | -> <card>...      the last trick gathered
//   end
//
// Seats are written Player, Bot1, Bot2, Bot3; leaders as seat numbers.
#include <optional>
#include <string>
#include <string_view>

#include "model/Match.h"

namespace tt::model {

std::string WriteMatch(const Match& match);

struct MatchRead {
  std::optional<Match> match;
  // Why the text is not a match, the line it was found on first.
  std::string error;
};
MatchRead ReadMatch(std::string_view text);

std::string_view PhaseName(Phase phase);
std::string_view SeatName(Seat seat);

}  // namespace tt::model
