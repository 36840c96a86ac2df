// SPDX-License-Identifier: MIT
#pragma once
// The desktop's link to the game server: a WebSocket on Boost.Beast, plain
// (ws://) or under TLS (wss://, checked against the system's trusted
// certificates), kept on a thread of its own so that connecting, a slow network
// or a dead one never holds up a frame. The frame only swaps queues with that
// thread.
#include <memory>
#include <string>
#include <vector>

#include "online/ServerLink.h"

namespace tt::online {

class BeastLink final : public ServerLink {
 public:
  BeastLink();
  ~BeastLink() override;
  BeastLink(const BeastLink&) = delete;
  BeastLink& operator=(const BeastLink&) = delete;

  void Open(const std::string& url) override;
  void Send(const std::string& text) override;
  std::vector<std::string> Receive() override;
  LinkState State() const override;
  std::string Reason() const override;
  void Close() override;

 private:
  // What the frame shares with the socket's thread.
  struct Connection;
  // The socket itself, plain or secure.
  template <bool Secure>
  struct Socket;
  std::shared_ptr<Connection> current_;
  // Closed connections still saying goodbye on their threads, joined at the end.
  std::vector<std::shared_ptr<Connection>> closing_;
  // Why the last Open never started: an address that is not one.
  std::string refused_;
};

}  // namespace tt::online
