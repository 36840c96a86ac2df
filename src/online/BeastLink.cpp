// SPDX-License-Identifier: MIT
#include "online/BeastLink.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "online/LinkAddress.h"

namespace tt::online {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace {

constexpr auto ConnectTimeout = std::chrono::seconds(10);
constexpr auto GoodbyeTimeout = std::chrono::seconds(1);
// Quiet for this long (the server pings every so often) means the network is gone.
constexpr auto IdleTimeout = std::chrono::seconds(20);
// The server's own limit is far below this; a bigger message is a broken server.
constexpr std::size_t LongestMessage = 1 << 20;

}  // namespace

// Everything the socket's thread touches. The frame's side only takes the
// mutex to swap the inbox and read the state.
struct BeastLink::Connection : std::enable_shared_from_this<Connection> {
  explicit Connection(LinkAddress where) : address(std::move(where)) {}

  void Start() {
    resolver.async_resolve(address.host, address.port,
                           [self = shared_from_this()](beast::error_code error, tcp::resolver::results_type found) {
                             self->Resolved(error, found);
                           });
    thread = std::thread([self = shared_from_this()] { self->io.run(); });
  }

  void Resolved(beast::error_code error, const tcp::resolver::results_type& found) {
    if (error) return End(LinkState::Failed, "The server " + address.host + " was not found");
    beast::get_lowest_layer(ws).expires_after(ConnectTimeout);
    beast::get_lowest_layer(ws).async_connect(found, [self = shared_from_this()](beast::error_code e, auto) {
      self->Connected(e);
    });
  }

  void Connected(beast::error_code error) {
    if (error) return End(LinkState::Failed, "No game server answers at " + address.host + ":" + address.port);
    beast::get_lowest_layer(ws).expires_never();
    websocket::stream_base::timeout timeout = websocket::stream_base::timeout::suggested(beast::role_type::client);
    timeout.handshake_timeout = ConnectTimeout;
    timeout.idle_timeout = IdleTimeout;
    timeout.keep_alive_pings = true;
    ws.set_option(timeout);
    ws.read_message_max(LongestMessage);
    ws.async_handshake(address.host + ":" + address.port, address.target,
                       [self = shared_from_this()](beast::error_code e) { self->HandShaken(e); });
  }

  void HandShaken(beast::error_code error) {
    if (error) return End(LinkState::Failed, "The server at " + address.host + ":" + address.port + " is not a game server");
    ws.text(true);
    {
      const std::lock_guard lock(mutex);
      if (state != LinkState::Connecting) return;
      state = LinkState::Open;
    }
    open = true;
    Read();
    if (!outbox.empty()) Write();
  }

  void Read() {
    ws.async_read(buffer, [self = shared_from_this()](beast::error_code error, std::size_t) { self->Arrived(error); });
  }

  void Arrived(beast::error_code error) {
    if (error) {
      const std::string said = ws.reason().reason.c_str();
      if (ws.reason().code != websocket::close_code::none) {
        return End(LinkState::Closed, said.empty() ? "The server closed the connection" : said);
      }
      return End(LinkState::Failed, "The connection to the server was lost");
    }
    {
      const std::lock_guard lock(mutex);
      inbox.push_back(beast::buffers_to_string(buffer.data()));
    }
    buffer.consume(buffer.size());
    Read();
  }

  // On the socket's thread: written in order, one at a time.
  void Queue(std::string text) {
    outbox.push_back(std::move(text));
    if (open && outbox.size() == 1) Write();
  }

  void Write() {
    ws.async_write(asio::buffer(outbox.front()), [self = shared_from_this()](beast::error_code error, std::size_t) {
      if (error) return;
      self->outbox.pop_front();
      if (!self->outbox.empty()) self->Write();
    });
  }

  // On the socket's thread: a close frame when the link is open, else the socket just goes.
  void Goodbye() {
    resolver.cancel();
    if (!open) {
      beast::error_code ignored;
      beast::get_lowest_layer(ws).socket().close(ignored);
      return;
    }
    open = false;
    beast::get_lowest_layer(ws).expires_after(GoodbyeTimeout);
    ws.async_close(websocket::close_code::normal, [self = shared_from_this()](beast::error_code) {
      beast::error_code ignored;
      beast::get_lowest_layer(self->ws).socket().close(ignored);
    });
  }

  void End(LinkState how, std::string why) {
    open = false;
    outbox.clear();
    const std::lock_guard lock(mutex);
    if (state == LinkState::Closed) return;
    state = how;
    reason = std::move(why);
  }

  LinkAddress address;
  asio::io_context io;
  tcp::resolver resolver{io};
  websocket::stream<beast::tcp_stream> ws{io};
  beast::flat_buffer buffer;
  std::thread thread;
  // The socket's thread only.
  std::deque<std::string> outbox;
  bool open = false;
  // Shared with the frame, under the mutex.
  mutable std::mutex mutex;
  LinkState state = LinkState::Connecting;
  std::string reason;
  std::vector<std::string> inbox;
};

BeastLink::BeastLink() = default;

BeastLink::~BeastLink() {
  Close();
  for (const std::shared_ptr<Connection>& c : closing_) {
    if (c->thread.joinable()) c->thread.join();
  }
}

void BeastLink::Open(const std::string& url) {
  Close();
  refused_.clear();
  std::optional<LinkAddress> address = ReadLinkAddress(url);
  if (!address) {
    refused_ = "\"" + url + "\" is not a game server's address (ws://host:port)";
    return;
  }
  current_ = std::make_shared<Connection>(std::move(*address));
  current_->Start();
}

void BeastLink::Send(const std::string& text) {
  if (!current_) return;
  {
    const std::lock_guard lock(current_->mutex);
    if (current_->state != LinkState::Connecting && current_->state != LinkState::Open) return;
  }
  asio::post(current_->io, [c = current_, text] { c->Queue(text); });
}

std::vector<std::string> BeastLink::Receive() {
  if (!current_) return {};
  const std::lock_guard lock(current_->mutex);
  return std::exchange(current_->inbox, {});
}

LinkState BeastLink::State() const {
  if (!current_) return refused_.empty() ? LinkState::Closed : LinkState::Failed;
  const std::lock_guard lock(current_->mutex);
  return current_->state;
}

std::string BeastLink::Reason() const {
  if (!current_) return refused_;
  const std::lock_guard lock(current_->mutex);
  return current_->state == LinkState::Open ? std::string() : current_->reason;
}

// The goodbye runs on the connection's own thread; the frame does not wait for it.
void BeastLink::Close() {
  if (!current_) return;
  {
    const std::lock_guard lock(current_->mutex);
    current_->state = LinkState::Closed;
    if (current_->reason.empty()) current_->reason = "The connection was closed";
  }
  asio::post(current_->io, [c = current_] { c->Goodbye(); });
  std::erase_if(closing_, [](const std::shared_ptr<Connection>& c) {
    if (!c->io.stopped()) return false;
    c->thread.join();
    return true;
  });
  closing_.push_back(std::move(current_));
}

}  // namespace tt::online
