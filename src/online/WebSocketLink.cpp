// SPDX-License-Identifier: MIT
#include "online/WebSocketLink.h"

#include <emscripten.h>

#include <utility>

namespace tt::online {

namespace {

// The browser's WebSocket throws on an address it cannot parse, and a throw
// there would stop the program: only a ws:// or wss:// address without a
// fragment reaches it.
EM_JS(int, tt_link_address_usable, (const char* url), {
  try {
    const address = new URL(UTF8ToString(url));
    return (address.protocol === "ws:" || address.protocol === "wss:") && address.host !== "" && address.hash === ""
               ? 1 : 0;
  } catch (e) {
    return 0;
  }
});

// Only an exact false counts as gone; any other answer lets the link go on trying.
EM_JS(int, tt_link_network_gone, (), { return navigator.onLine === false ? 1 : 0; });

constexpr unsigned short kNormalClose = 1000;
constexpr unsigned short kGoingAway = 1001;
constexpr unsigned short kNoAnswer = 1006;

const char* const kNoNetwork = "No network connection";

}  // namespace

// The order of the tests matters: a socket that never opened outranks everything, and the server's
// own words outrank the code. After opening, 1006 without words reads as lost, while 4000 without
// words falls through to "(code 4000)".
std::string CloseReason(bool wasOpen, unsigned short code, const std::string& serverReason) {
  if (!wasOpen) return "The game server did not answer";
  if (!serverReason.empty()) return "The game server closed the connection: " + serverReason;
  if (code == kNormalClose || code == kGoingAway) return "The game server closed the connection";
  if (code == kNoAnswer) return "The connection to the game server was lost";
  return "The game server closed the connection (code " + std::to_string(code) + ")";
}

WebSocketLink::WebSocketLink(std::function<void()> arrived) : arrived_(std::move(arrived)) {}

// The browser's callbacks hold a plain pointer to this link, so the socket has to go before the
// link does.
WebSocketLink::~WebSocketLink() { Release(); }

void WebSocketLink::Open(const std::string& url) {
  // A link can be opened again: the old socket, its unsent and unread texts and its reason go
  // first, so nothing of them mixes with the new connection.
  Release();
  waiting_.clear();
  received_.clear();
  reason_.clear();
  if (!emscripten_websocket_is_supported()) return Fail("This browser cannot connect to the game server");
  if (tt_link_network_gone()) return Fail(kNoNetwork);
  if (!tt_link_address_usable(url.c_str())) return Fail("The game server's address is not a WebSocket address");
  EmscriptenWebSocketCreateAttributes attributes;
  emscripten_websocket_init_create_attributes(&attributes);
  attributes.url = url.c_str();
  attributes.createOnMainThread = EM_TRUE;
  const EMSCRIPTEN_WEBSOCKET_T socket = emscripten_websocket_new(&attributes);
  // Only a positive handle is ever stored in socket_, which is why Release takes zero or less as
  // holding nothing.
  if (socket <= 0) return Fail("This browser could not open a connection to the game server");
  socket_ = socket;
  state_ = LinkState::Connecting;
  // Registering after creation misses no event, since the browser delivers them only once this
  // code has returned to it.
  emscripten_websocket_set_onopen_callback(socket_, this, &WebSocketLink::Opened);
  emscripten_websocket_set_onmessage_callback(socket_, this, &WebSocketLink::Arrived);
  emscripten_websocket_set_onerror_callback(socket_, this, &WebSocketLink::Erred);
  emscripten_websocket_set_onclose_callback(socket_, this, &WebSocketLink::Closed);
}

// Text sent while the link is closed or failed is dropped without a sign to the caller.
void WebSocketLink::Send(const std::string& text) {
  if (state_ == LinkState::Connecting) {
    // The browser's socket throws on a send before it has opened.
    waiting_.push_back(text);
  } else if (state_ == LinkState::Open) {
    emscripten_websocket_send_utf8_text(socket_, text.c_str());
  }
}

std::vector<std::string> WebSocketLink::Receive() {
  // Fail leaves received_ alone, so messages that came before the loss are still handed over by
  // this very call.
  if ((state_ == LinkState::Open || state_ == LinkState::Connecting) && tt_link_network_gone()) Fail(kNoNetwork);
  return std::exchange(received_, {});
}

LinkState WebSocketLink::State() const { return state_; }

std::string WebSocketLink::Reason() const { return state_ == LinkState::Open ? "" : reason_; }

void WebSocketLink::Close() {
  Release();
  waiting_.clear();
  // A failed link keeps its state and reason, so closing it afterwards does not hide why it
  // failed.
  if (state_ != LinkState::Failed) {
    state_ = LinkState::Closed;
    reason_ = "The connection to the game server was closed";
  }
}

EM_BOOL WebSocketLink::Opened(int, const EmscriptenWebSocketOpenEvent*, void* link) {
  auto& self = *static_cast<WebSocketLink*>(link);
  // The queued texts go out in the order they were given and before Tell, so anything the arrived
  // callback sends comes after them.
  self.state_ = LinkState::Open;
  for (const std::string& text : std::exchange(self.waiting_, {})) {
    emscripten_websocket_send_utf8_text(self.socket_, text.c_str());
  }
  self.Tell();
  return EM_TRUE;
}

// The protocol is text; the browser counts the text's closing zero in numBytes.
EM_BOOL WebSocketLink::Arrived(int, const EmscriptenWebSocketMessageEvent* event, void* link) {
  auto& self = *static_cast<WebSocketLink*>(link);
  // Without the zero test, numBytes - 1 would wrap to a huge length. A text "{}" comes with
  // numBytes 3 and is stored as 2 characters.
  if (!event->isText || event->numBytes == 0) return EM_TRUE;
  self.received_.emplace_back(reinterpret_cast<const char*>(event->data), event->numBytes - 1);
  self.Tell();
  return EM_TRUE;
}

// The browser tells nothing of an error; the close that follows says what it can.
EM_BOOL WebSocketLink::Erred(int, const EmscriptenWebSocketErrorEvent*, void*) { return EM_TRUE; }

EM_BOOL WebSocketLink::Closed(int, const EmscriptenWebSocketCloseEvent* event, void* link) {
  auto& self = *static_cast<WebSocketLink*>(link);
  // Read before Fail, which overwrites the state; the message is likewise built from the event
  // before Fail deletes the socket.
  const bool wasOpen = self.state_ == LinkState::Open;
  self.Fail(CloseReason(wasOpen, event->code, event->reason));
  self.Tell();
  return EM_TRUE;
}

void WebSocketLink::Fail(std::string reason) {
  Release();
  waiting_.clear();
  state_ = LinkState::Failed;
  reason_ = std::move(reason);
}

void WebSocketLink::Release() {
  if (socket_ <= 0) return;
  // Deleting takes the callbacks off at once, before the close event comes,
  // so a link that has let go hears nothing more.
  const EMSCRIPTEN_WEBSOCKET_T socket = std::exchange(socket_, 0);
  emscripten_websocket_close(socket, kNormalClose, nullptr);
  emscripten_websocket_delete(socket);
}

void WebSocketLink::Tell() const {
  // The callback is optional, and calling an empty std::function would throw.
  if (arrived_) arrived_();
}

}  // namespace tt::online
