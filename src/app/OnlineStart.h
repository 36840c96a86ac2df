#pragma once
// What the scene is told of online play when it is built: the session with the
// game server (none without a server, and the second mode plays as it always
// has), the server's base address, a room code given at start and, in the
// browser, the page's own address for invites.
#include <string>

#include "online/OnlineSession.h"

namespace tt {

struct OnlineStart {
  online::OnlineSession* session = nullptr;
  // "ws://127.0.0.1:8845"; the game's endpoint is base + "/play".
  std::string server;
  // A friends' room to join (--room CODE, or the page's ?room=CODE).
  std::string room;
  // The page's address without its query; "" on the desktop.
  std::string page;
};

}  // namespace tt
