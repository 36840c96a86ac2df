// SPDX-License-Identifier: MIT
#pragma once
// One WebSocket to the game server, as the game sees it: opened, written and
// read from inside the frame step, never blocking it. The desktop build keeps
// the socket on a thread of its own; the browser's socket is the page's.
#include <string>
#include <vector>

namespace tt::online {

enum class LinkState { Closed, Connecting, Open, Failed };

class ServerLink {
 public:
  virtual ~ServerLink() = default;
  // url is the game's endpoint, "ws://host:port/play" ("wss://" behind a TLS proxy).
  virtual void Open(const std::string& url) = 0;
  // Queued while connecting, sent in order once open; dropped once closed.
  virtual void Send(const std::string& text) = 0;
  // Every message that arrived since the last call, oldest first.
  virtual std::vector<std::string> Receive() = 0;
  virtual LinkState State() const = 0;
  // Why the link failed or closed, in words a player can read; "" while open.
  virtual std::string Reason() const = 0;
  virtual void Close() = 0;
};

}  // namespace tt::online
