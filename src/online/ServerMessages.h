// SPDX-License-Identifier: MIT
#pragma once
// The protocol's messages on the client's side: what the game sends, written
// as JSON, and what the server sends, read into the model's shapes. Anything
// the server sends that is not exactly one of its messages reads as nothing:
// the session treats that as a broken server, never as a table to show.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "model/CardCode.h"
#include "online/OnlineTypes.h"

namespace tt::online {

inline constexpr int ProtocolVersion = 1;

struct Seated {
  SeatTicket ticket;
};
struct SeatsNow {
  RoomStage stage = RoomStage::Lobby;
  std::array<SeatInfo, model::Seats> seats{};
};
struct Refused {
  std::string move;
  std::string reason;
};
struct ServerError {
  std::string reason;
};
using ServerMessage = std::variant<Seated, SeatsNow, OnlineUpdate, Refused, ServerError>;

std::optional<ServerMessage> ReadServerMessage(std::string_view text);

std::string QuickMessage(const std::string& name, const std::string& level);
std::string CreateMessage(const std::string& name, const std::string& level);
std::string JoinMessage(const std::string& room, const std::string& name);
std::string ResumeMessage(const SeatTicket& ticket);
std::string StartMessage();
std::string BidMessage(int bid);
std::string PlayMessage(model::CardCode card);
std::string ReadyMessage();

}  // namespace tt::online
