// SPDX-License-Identifier: MIT
#pragma once
// The game's side of the server's protocol: asks for a seat (quick match, a
// new room, a room by its code, or the seat a token keeps), sends this seat's
// bids and cards, and reads what the server says back into the model's own
// shapes: the seat's view and the events. It judges nothing itself: the server
// is the authority, and a refused move comes back with its reason.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/Match.h"
#include "model/SeatView.h"
#include "online/OnlineTypes.h"
#include "online/ServerLink.h"

namespace tt::online {

// The opponents' level as the server reads it: 0 "easy", 1 "normal", 2 "hard".
std::string LevelName(int level);

class OnlineSession {
 public:
  // Milliseconds on a steady clock: when to try a dropped link again.
  using Clock = std::function<std::int64_t()>;

  explicit OnlineSession(std::unique_ptr<ServerLink> link);
  OnlineSession(std::unique_ptr<ServerLink> link, Clock clock);
  ~OnlineSession();
  OnlineSession(const OnlineSession&) = delete;
  OnlineSession& operator=(const OnlineSession&) = delete;

  // url is the server's base, "ws://host:port"; the link goes to its "/play",
  // with the room in the query once the room is known, for a proxy to route by.
  void Connect(const std::string& url);
  void Quick(const std::string& name, const std::string& level);
  void Create(const std::string& name, const std::string& level);
  void Join(const std::string& room, const std::string& name);
  void Resume(const SeatTicket& ticket);
  void Start();
  // Gives up the seat of a room whose match has not started (the player went
  // back from its lobby): the link closes and nothing of the room is kept.
  void Leave();
  void Bid(int bid);
  void Play(model::CardCode card);
  void Ready();

  // Reads what arrived; call once a frame.
  void Poll();

  LinkState Link() const;
  std::optional<SeatTicket> Ticket() const;
  RoomStage Stage() const;
  const std::array<SeatInfo, model::Seats>& Seats() const;
  // The updates not taken yet, oldest first.
  std::optional<OnlineUpdate> TakeUpdate();
  // The last refusal's reason, or the server's error, once; "" when none.
  std::string TakeRefusal();
  std::string Error() const;

  const std::string& Url() const { return base_; }
  // The table as this seat last saw it; nothing before the first update.
  const std::optional<model::SeatView>& View() const { return view_; }
  // The server refused the token this device kept: the ticket is gone for good.
  bool TicketRefused() const { return ticketRefused_; }
  // Seats whose last move the server made, and why; cleared when they move again.
  AutoMove MadeFor(model::Seat seat) const { return autoMoves_[seat]; }

 private:
  void Open(const std::string& room);
  void Send(const std::string& text);
  // false when the message is not one of the protocol's.
  bool Read(const std::string& text);
  void Take(SeatTicket ticket);
  void Take(OnlineUpdate update);
  void RefusedMove(const std::string& move, const std::string& reason);
  void Failed(const std::string& reason);
  void Dropped(std::int64_t now);

  std::unique_ptr<ServerLink> link_;
  Clock clock_;
  std::string base_;
  // The room the link was opened for; "" for the bare endpoint.
  std::string linkRoom_;
  bool opened_ = false;
  std::optional<SeatTicket> ticket_;
  bool ticketRefused_ = false;
  RoomStage stage_ = RoomStage::Lobby;
  std::array<SeatInfo, model::Seats> seats_{};
  std::array<AutoMove, model::Seats> autoMoves_{};
  std::deque<OnlineUpdate> updates_;
  std::optional<model::SeatView> view_;
  std::string refusal_;
  std::string error_;
  // A dropped link with a ticket is opened again, each try waiting longer.
  std::int64_t retryAt_ = 0;
  std::int64_t retryWaitMs_ = 0;
  // The resume sent on this link is not answered yet.
  bool resuming_ = false;
};

}  // namespace tt::online
