// SPDX-License-Identifier: MIT
#pragma once
// The round engine's side of a match at a server's table. The server is the
// authority: it deals, and every other seat's bid and card come from it, in
// the order it made them; the table applies them as told. This device holds
// its own hand and stand-ins for the others' (the rest of the deck), and a
// card another seat plays is brought into that seat's stand-ins before it is
// shown. The table is turned so that this device's seat is "Player": local
// seat k is the server's seat (mine + k) % 4.
#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "model/Match.h"
#include "model/SeatView.h"
#include "online/OnlineSession.h"

namespace tt {

class OnlineRound {
 public:
  explicit OnlineRound(online::OnlineSession& session);

  online::OnlineSession& Session() { return session_; }
  // Reads what arrived; once a frame.
  void Poll();
  // The local seat (0 "Player" .. 3 "Bot3") of a server's seat, and back.
  int Local(model::Seat server) const;
  model::Seat Server(int local) const;

  // The next round as the table is to start it, in the table's seats: this
  // seat's hand, stand-ins for the rest, whatever was already done of it
  // coming after as told moves. Nothing until the server has dealt it.
  std::optional<model::MatchState> TakeRound();
  // The next move the server made for that local seat; nothing while the
  // next thing it told is another seat's, or nothing came yet.
  std::optional<model::Move> NextMove(int local) const;
  void TakeMove();
  // This seat's own move, sent to the server; the server's word of it is not
  // a move to apply again.
  void Send(const model::Move& move);
  // The last refusal of a move of this seat, once; "" when none.
  std::string TakeRefusal();

 private:
  struct Told {
    bool deal = false;
    int seat = 0;
    model::Move move;
    model::MatchState round;
  };
  void Take(const online::OnlineUpdate& update);
  void Queue(int local, const model::Move& move);
  // After a drop the server sends the table as it stands, not the moves made
  // meanwhile: those are read off the view, the bids round the table from the
  // round's leader and the cards in the order they were played.
  void CatchUp(const model::SeatView& view);
  void TakeUp(const model::SeatView& view);
  model::MatchState RoundOf(const model::SeatView& view, std::vector<Told>& replay);

  online::OnlineSession& session_;
  model::Seat mine_ = model::NoSeat;
  std::deque<Told> told_;
  std::deque<model::Move> sent_;
  std::string refusal_;
  // Nothing dealt yet in what arrived: the first view is the table to take up.
  bool seen_ = false;
  // What of the round the server is on has been queued or taken up.
  int round_ = 0;
  std::array<bool, model::Seats> bidsKnown_{};
  int playsKnown_ = 0;
};

// A server's view of its seat as the match's state in the table's seats,
// the hidden hands filled with the cards this seat has not seen.
model::MatchState TurnedState(const model::SeatView& view);

}  // namespace tt
