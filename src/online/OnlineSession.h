#pragma once
// The game's side of the server's protocol: asks for a seat (quick match, a
// new room, a room by its code, or the seat a token keeps), sends this seat's
// bids and cards, and reads what the server says back into the model's own
// shapes: the seat's view and the events. It judges nothing itself: the server
// is the authority, and a refused move comes back with its reason.
#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/Match.h"
#include "model/SeatView.h"
#include "online/ServerLink.h"

namespace tt::online {

// Why a seat's move was made for it by the server.
enum class AutoMove : std::uint8_t { None, Timeout, Away, Disconnected };

struct OnlineEvent {
  model::Event event;
  AutoMove made = AutoMove::None;
};

struct SeatInfo {
  std::string name;
  bool computer = false;
  bool connected = false;
  bool away = false;
};

enum class RoomStage : std::uint8_t { Lobby, Playing, Finished };

// The seat the server gave this device; the token takes it back after a drop,
// a restart of either side, or on the next start.
struct SeatTicket {
  std::string room;
  model::Seat seat = model::NoSeat;
  std::string token;
  bool host = false;
  bool quick = false;
};

// One batch of what happened, with the table as this seat now sees it.
struct OnlineUpdate {
  std::vector<OnlineEvent> events;
  model::SeatView view;
  // The time this seat has left to act, when it is to act.
  int timeLeftMs = 0;
};

class OnlineSession {
 public:
  explicit OnlineSession(std::unique_ptr<ServerLink> link);

  void Connect(const std::string& url);
  void Quick(const std::string& name, const std::string& level);
  void Create(const std::string& name, const std::string& level);
  void Join(const std::string& room, const std::string& name);
  void Resume(const SeatTicket& ticket);
  void Start();
  // Gives up the seat in a room whose match has not started, and closes the link.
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
};

}  // namespace tt::online
