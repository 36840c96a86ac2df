// SPDX-License-Identifier: MIT
#pragma once
// What the server tells a seat, in the model's own shapes.
#include <cstdint>
#include <string>
#include <vector>

#include "model/Match.h"
#include "model/SeatView.h"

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

}  // namespace tt::online
