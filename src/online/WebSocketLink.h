// SPDX-License-Identifier: MIT
#pragma once
// The link to the game server in the browser: the page's own WebSocket. The
// browser calls back between frames; what it hands over waits here until the
// frame step reads it, so the game sees the same link as on the desktop.
#include <emscripten/websocket.h>

#include <functional>
#include <string>
#include <vector>

#include "online/ServerLink.h"

namespace tt::online {

class WebSocketLink : public ServerLink {
 public:
  // arrived runs whenever the socket opens, brings a message or closes: a
  // page that rests between frames must run the next one to read it.
  explicit WebSocketLink(std::function<void()> arrived = {});
  ~WebSocketLink() override;
  WebSocketLink(const WebSocketLink&) = delete;
  WebSocketLink& operator=(const WebSocketLink&) = delete;

  void Open(const std::string& url) override;
  void Send(const std::string& text) override;
  // Also notices a network the browser has lost, which an open socket may not
  // hear of for minutes.
  std::vector<std::string> Receive() override;
  LinkState State() const override;
  std::string Reason() const override;
  void Close() override;

 private:
  static EM_BOOL Opened(int, const EmscriptenWebSocketOpenEvent*, void* link);
  static EM_BOOL Arrived(int, const EmscriptenWebSocketMessageEvent* event, void* link);
  static EM_BOOL Erred(int, const EmscriptenWebSocketErrorEvent*, void* link);
  static EM_BOOL Closed(int, const EmscriptenWebSocketCloseEvent* event, void* link);

  void Fail(std::string reason);
  // Closes the socket and lets go of it; no callback comes after.
  void Release();
  void Tell() const;

  EMSCRIPTEN_WEBSOCKET_T socket_ = 0;
  LinkState state_ = LinkState::Closed;
  std::string reason_;
  std::vector<std::string> waiting_;
  std::vector<std::string> received_;
  std::function<void()> arrived_;
};

// What a closed socket's code and reason say to a player; wasOpen tells a
// server that never answered from a connection that was lost.
std::string CloseReason(bool wasOpen, unsigned short code, const std::string& serverReason);

}  // namespace tt::online
