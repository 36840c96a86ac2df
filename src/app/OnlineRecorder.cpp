// SPDX-License-Identifier: MIT
#include "app/OnlineRecorder.h"

#include "names/SeatNames.h"
#include "scores/ScoreText.h"

namespace tt {

namespace {

// Builds one MatchRecord from the server's event stream, with the seats turned so that this
// device's own is 0. Events are taken in order: a deal opens a round, cards gather in the trick
// under way, a won trick moves into the round, and a scored round takes its figures from the view.
// Until a first deal has opened a round, other events are dropped.
std::string Name(int local) { return std::string(seats::BySeatNumber[static_cast<std::size_t>(local)]); }

}  // namespace

OnlineRecorder::OnlineRecorder(std::string room, model::Seat mine) : mine_(mine) {
  record_.match = 1;
  record_.online.room = std::move(room);
  record_.online.seat = mine;
}

void OnlineRecorder::Take(const online::OnlineUpdate& update) {
  for (const online::OnlineEvent& e : update.events) TakeEvent(e.event, update.view);
}

void OnlineRecorder::TakeEvent(const model::Event& event, const model::SeatView& view) {
  using model::EventKind;
  if (event.kind == EventKind::Dealt) {
    RoundRecord& round = record_.rounds.emplace_back();
    round.round = view.round;
    for (model::CardCode card : view.hand) round.hands[0].emplace_back(model::CardName(card));
    if (view.round == 1) record_.online.firstLeader = event.seat + 1;
    trick_ = {};
    return;
  }
  if (record_.rounds.empty()) return;
  const int seat = event.seat < model::Seats ? Local(event.seat) : 0;
  switch (event.kind) {
    case EventKind::BidMade: Current().bids[seat] = event.bid; break;
    case EventKind::CardPlayed: {
      const std::string card(model::CardName(event.card));
      if (trick_.plays.empty()) trick_.leader = Name(seat);
      trick_.plays.emplace_back(Name(seat), card);
      // This seat's hand was written whole at the deal; another seat's is learnt card by card, so
      // it stands in order of play.
      if (seat != 0) Current().hands[seat].push_back(card);
      break;
    }
    case EventKind::TrickWon:
      trick_.winner = Name(seat);
      ++Current().won[seat];
      Current().tricks.push_back(std::move(trick_));
      trick_ = {};
      break;
    case EventKind::RoundScored: Scored(view); break;
    case EventKind::MatchOver: done_ = true; break;
    default: break;
  }
}

void OnlineRecorder::Scored(const model::SeatView& view) {
  const int r = view.roundsScored - 1;
  // The number of totals kept is the index of the next round due. With two kept, only a view with
  // three rounds scored is taken, so a repeated notice adds nothing twice.
  if (r < 0 || r != static_cast<int>(totals_.size())) return;
  std::array<int, 4> running = totals_.empty() ? std::array<int, 4>{} : totals_.back();
  for (model::Seat s = 0; s < model::Seats; ++s) {
    const int local = Local(s);
    const int tenths = view.scores[static_cast<std::size_t>(r)][s];
    running[static_cast<std::size_t>(local)] += tenths;
    Current().cells[static_cast<std::size_t>(local)] = scoring::TotalText(tenths);
    Current().totals[static_cast<std::size_t>(local)] = scoring::TotalText(running[static_cast<std::size_t>(local)]);
  }
  totals_.push_back(running);
  if (totals_.size() != model::RoundsPerMatch) return;
  std::size_t best = 0;
  // Only a strictly greater total takes the lead, so a tie goes to the lower local seat, and this
  // seat wins any tie for first.
  for (std::size_t seat = 1; seat < 4; ++seat) {
    if (running[seat] > running[best]) best = seat;
  }
  record_.winner = Name(static_cast<int>(best));
}

}  // namespace tt
