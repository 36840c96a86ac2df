// SPDX-License-Identifier: MIT
#include "online/BeastLink.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <chrono>
#include <deque>
#include <mutex>
#include <thread>
#include <type_traits>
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

// Everything the frame's side touches: it only takes the mutex to swap the
// inbox and read the state, and posts the rest to the socket's thread.
struct BeastLink::Connection : std::enable_shared_from_this<Connection> {
  virtual ~Connection() = default;
  // On the frame's thread: the socket's thread starts, and looks the address up.
  virtual void Start() = 0;
  // On the socket's thread: written in order, one at a time, once open.
  virtual void Queue(std::string text) = 0;
  // On the socket's thread: a close frame when the link is open, else the socket just goes.
  virtual void Goodbye() = 0;

  void End(LinkState how, std::string why) {
    open = false;
    outbox.clear();
    const std::lock_guard lock(mutex);
    if (state == LinkState::Closed) return;
    state = how;
    reason = std::move(why);
  }

  asio::io_context io;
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

namespace {

// A certificate required, TLS 1.2 at least. The trusted certificates come
// later, on the socket's thread: reading the system's store takes a while.
asio::ssl::context ClientContext() {
  asio::ssl::context tls(asio::ssl::context::tls_client);
  SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
  tls.set_verify_mode(asio::ssl::verify_peer);
  return tls;
}

// The certificate must name the host of the address: its name (sent as SNI
// too, for a proxy serving several) or its IP address.
bool ExpectHost(SSL* ssl, const std::string& host) {
  beast::error_code notAnAddress;
  asio::ip::make_address(host, notAnAddress);
  if (!notAnAddress) return X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), host.c_str()) == 1;
  return SSL_set_tlsext_host_name(ssl, host.c_str()) == 1 && SSL_set1_host(ssl, host.c_str()) == 1;
}

}  // namespace

template <bool Secure>
struct BeastLink::Socket final : Connection {
  using Stream = std::conditional_t<Secure, websocket::stream<beast::ssl_stream<beast::tcp_stream>>,
                                    websocket::stream<beast::tcp_stream>>;

  explicit Socket(LinkAddress where) : address(std::move(where)) {}

  std::shared_ptr<Socket> Self() { return std::static_pointer_cast<Socket>(shared_from_this()); }
  std::string Where() const { return address.host + ":" + address.port; }

  void Start() override {
    asio::post(io, [self = Self()] {
      if (self->Prepared()) self->Resolve();
    });
    thread = std::thread([self = Self()] { self->io.run(); });
  }

  // The system's trusted certificates (OpenSSL's default paths, which
  // SSL_CERT_FILE and SSL_CERT_DIR override) and the host they must name.
  bool Prepared() {
    if constexpr (Secure) {
      // With no store to be found every certificate fails, and says why.
      beast::error_code noStore;
      tls.set_default_verify_paths(noStore);
      if (!ExpectHost(ws.next_layer().native_handle(), address.host)) {
        End(LinkState::Failed, "No secure connection could be made to " + Where());
        return false;
      }
    }
    return true;
  }

  void Resolve() {
    resolver.async_resolve(address.host, address.port,
                           [self = Self()](beast::error_code error, tcp::resolver::results_type found) {
                             self->Resolved(error, found);
                           });
  }

  void Resolved(beast::error_code error, const tcp::resolver::results_type& found) {
    if (error) return End(LinkState::Failed, "The server " + address.host + " was not found");
    beast::get_lowest_layer(ws).expires_after(ConnectTimeout);
    beast::get_lowest_layer(ws).async_connect(found, [self = Self()](beast::error_code e, auto) { self->Connected(e); });
  }

  void Connected(beast::error_code error) {
    if (error) return End(LinkState::Failed, "No game server answers at " + Where());
    if constexpr (Secure) {
      ws.next_layer().async_handshake(asio::ssl::stream_base::client,
                                      [self = Self()](beast::error_code e) { self->Secured(e); });
    } else {
      Upgrade();
    }
  }

  // A certificate that fails is the player's to know about, in its own words.
  void Secured(beast::error_code error) {
    if (!error) return Upgrade();
    const long verdict = SSL_get_verify_result(ws.next_layer().native_handle());
    if (verdict != X509_V_OK) {
      return End(LinkState::Failed,
                 std::string("The server's certificate could not be checked: ") + X509_verify_cert_error_string(verdict));
    }
    End(LinkState::Failed, "No secure connection could be made to " + Where());
  }

  void Upgrade() {
    beast::get_lowest_layer(ws).expires_never();
    websocket::stream_base::timeout timeout = websocket::stream_base::timeout::suggested(beast::role_type::client);
    timeout.handshake_timeout = ConnectTimeout;
    timeout.idle_timeout = IdleTimeout;
    timeout.keep_alive_pings = true;
    ws.set_option(timeout);
    ws.read_message_max(LongestMessage);
    ws.async_handshake(Where(), address.target, [self = Self()](beast::error_code e) { self->HandShaken(e); });
  }

  void HandShaken(beast::error_code error) {
    if (error) return End(LinkState::Failed, "The server at " + Where() + " is not a game server");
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
    ws.async_read(buffer, [self = Self()](beast::error_code error, std::size_t) { self->Arrived(error); });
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

  void Queue(std::string text) override {
    outbox.push_back(std::move(text));
    if (open && outbox.size() == 1) Write();
  }

  void Write() {
    ws.async_write(asio::buffer(outbox.front()), [self = Self()](beast::error_code error, std::size_t) {
      if (error) return;
      self->outbox.pop_front();
      if (!self->outbox.empty()) self->Write();
    });
  }

  void Goodbye() override {
    resolver.cancel();
    if (!open) {
      beast::error_code ignored;
      beast::get_lowest_layer(ws).socket().close(ignored);
      return;
    }
    open = false;
    beast::get_lowest_layer(ws).expires_after(GoodbyeTimeout);
    ws.async_close(websocket::close_code::normal, [self = Self()](beast::error_code) {
      beast::error_code ignored;
      beast::get_lowest_layer(self->ws).socket().close(ignored);
    });
  }

  static Stream MakeStream(asio::io_context& io, asio::ssl::context& tls) {
    if constexpr (Secure) {
      return Stream(io, tls);
    } else {
      return Stream(io);
    }
  }

  LinkAddress address;
  tcp::resolver resolver{io};
  // A plain socket never uses it; the secure one is made with it.
  asio::ssl::context tls = ClientContext();
  Stream ws = MakeStream(io, tls);
  beast::flat_buffer buffer;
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
    refused_ = "\"" + url + "\" is not a game server's address (ws://host:port or wss://host:port)";
    return;
  }
  if (address->secure) {
    current_ = std::make_shared<Socket<true>>(std::move(*address));
  } else {
    current_ = std::make_shared<Socket<false>>(std::move(*address));
  }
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
