// SPDX-License-Identifier: MIT
#pragma once
// The messages the server sends, written as JSON. Each carries "v" (the
// protocol version) and "t":
//   seated   {room, seat, token, host, quick, level}: you hold this seat; keep
//            the token to take it back after a drop or a restart; the
//            computer seats play at the level
//   seats    {stage, seats: [{name, computer, connected, away}]}: who sits where
//   update   {events: [...], view: {...}}: what just happened, and the table as
//            your seat sees it, with this round's cards in play order
//            (played: [{seat, card}])
//   refused  {move, reason}: that move was not made; nothing changed
//   error    {reason}: the connection closes after this
// Seats are 0 to 3 in the table's order; a client turns the table so that its
// own seat is at the bottom. No message holds a card of another seat's hand
// that has not been played.
#include <memory>
#include <string>
#include <string_view>

#include "model/Match.h"
#include "server/Settings.h"

namespace tt::server {

class Room;
enum class AutoReason : std::uint8_t;

std::string SeatedMessage(const Room& room, model::Seat seat, bool host);
std::string SeatsMessage(const Room& room);
// autoSeat's move among the events was made for him, for the reason why.
std::string UpdateMessage(const Room& room, model::Seat seat, const model::Events& events, model::Seat autoSeat,
                          AutoReason why, Millis timeLeft);
std::string RefusedMessage(std::string_view move, std::string_view reason);
std::string ErrorMessage(std::string_view reason);

}  // namespace tt::server
