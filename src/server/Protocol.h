// SPDX-License-Identifier: MIT
#pragma once
// The messages a client sends, read from JSON. Every message is one object
// whose "v" is the protocol version, checked before anything else, and whose
// "t" says what it is:
//   {"v":1,"t":"quick","name":"Ann","level":"hard"}   seat me in a quick match
//   {"v":1,"t":"create","name":"Ann","level":"easy"}  make a room with a code
//   {"v":1,"t":"join","room":"K7QF2M","name":"Bo"} take a seat in that room
//   {"v":1,"t":"start"}                            the room's maker starts its match
//   {"v":1,"t":"resume","room":"K7QF2M","token":"<32 hex>"}  take my seat back
//   {"v":1,"t":"bid","bid":3}
//   {"v":1,"t":"play","card":"10H"}
//   {"v":1,"t":"ready"}                            I have closed the score sheet
// The level is the sender's choice of opponents, "easy", "normal" or "hard"
// (missing is "normal"); a room's computer seats play at its first person's.
// Anything else is malformed, and closes the connection with the reason.
#include <string>
#include <string_view>
#include <variant>

#include "model/CardCode.h"
#include "policies/Level.h"

namespace tt::server {

inline constexpr int ProtocolVersion = 1;
// The longest name kept, in characters, as the name field allows.
inline constexpr int NameCharacters = 16;

struct ClientMessage {
  enum class Kind { Quick, Create, Join, Start, Resume, Bid, Play, Ready };
  Kind kind = Kind::Quick;
  // Quick, Create, Join: the name as the name field would have kept it.
  std::string name;
  // Quick, Create: the level the person plays against.
  policies::Level level = policies::Level::Normal;
  // Join, Resume: an upper-case room code.
  std::string room;
  // Resume: 32 lower-case hex digits.
  std::string token;
  int bid = 0;
  model::CardCode card = model::NoCard;
};

// A message, or why it is malformed.
struct Parsed {
  ClientMessage message;
  std::string error;
  bool Ok() const { return error.empty(); }
};

Parsed ParseClientMessage(std::string_view text);

// The kind's name in messages ("bid"), for a refusal to say what it refuses.
std::string_view KindName(ClientMessage::Kind kind);

}  // namespace tt::server
