// SPDX-License-Identifier: MIT
#pragma once
// Writes down a match at a server's table as this seat saw it, in the same
// record a match at this device alone has: the table turned so that this
// seat is "Player", the other hands as their cards were played.
#include <optional>

#include "app/TableWatcher.h"
#include "online/OnlineTypes.h"

namespace tt {

class OnlineRecorder {
 public:
  // mine: the server's number of this device's seat.
  OnlineRecorder(std::string room, model::Seat mine);

  void Take(const online::OnlineUpdate& update);
  // Every round's running totals, this seat first, once the round is scored.
  const std::vector<std::array<int, 4>>& Totals() const { return totals_; }
  bool MatchDone() const { return done_; }
  MatchRecord& Record() { return record_; }
  // The table's seat (0 "Player" .. 3 "Bot3") of a server's seat.
  int Local(model::Seat server) const { return (server - mine_ + model::Seats) % model::Seats; }

 private:
  void TakeEvent(const model::Event& event, const model::SeatView& view);
  void Scored(const model::SeatView& view);
  RoundRecord& Current() { return record_.rounds.back(); }

  model::Seat mine_;
  MatchRecord record_;
  TrickRecord trick_;
  std::vector<std::array<int, 4>> totals_;
  bool done_ = false;
};

}  // namespace tt
