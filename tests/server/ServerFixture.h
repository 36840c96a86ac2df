// SPDX-License-Identifier: MIT
#pragma once
// A game server on an ephemeral port of 127.0.0.1, run on a thread of its
// own, and clients that speak to it as a phone would: a real WebSocket each,
// every message they receive kept.
#include <gtest/gtest.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "server/GameServer.h"

namespace tt::testing {

using Json = nlohmann::json;

// A pace with no waits but the ones a test asks for.
inline server::Settings FastSettings() {
  server::Settings settings;
  settings.address = "127.0.0.1";
  settings.port = 0;
  settings.pacing.computerMs = 0;
  settings.pacing.gatherMs = 0;
  settings.pacing.sheetMs = 0;
  settings.pacing.quickWaitMs = 300;
  settings.limits.connectionsPerAddress = 64;
  settings.limits.addressMessagesPerSecond = 10000;
  settings.limits.addressMessageBurst = 10000;
  settings.limits.messagesPerSecond = 1000;
  settings.limits.messageBurst = 1000;
  return settings;
}

class RunningServer {
 public:
  explicit RunningServer(server::Settings settings) {
    server_ = std::make_unique<server::GameServer>(io_, std::move(settings));
    server_->Start();
    port_ = server_->Port();
    thread_ = std::thread([this] { io_.run(); });
  }
  ~RunningServer() { Stop(); }
  RunningServer(const RunningServer&) = delete;
  RunningServer& operator=(const RunningServer&) = delete;

  std::uint16_t Port() const { return port_; }
  // As a process that is told to stop: what is queued for the database is written.
  void Stop() {
    if (!server_) return;
    boost::asio::post(io_, [this] {
      server_->Stop();
      io_.stop();
    });
    thread_.join();
    server_.reset();
  }

 private:
  boost::asio::io_context io_;
  std::unique_ptr<server::GameServer> server_;
  std::uint16_t port_ = 0;
  std::thread thread_;
};

// A client on a thread of its own that reads all the time, as a phone's
// page does; the test takes the messages from its queue.
class TestClient {
 public:
  explicit TestClient(std::uint16_t port, const std::string& target = "/play") : ws_(io_) {
    boost::asio::ip::tcp::resolver resolver(io_);
    ws_.next_layer().connect(resolver.resolve("127.0.0.1", std::to_string(port)));
    ws_.handshake("127.0.0.1", target);
    ws_.text(true);
    Read();
    thread_ = std::thread([this] { io_.run(); });
  }
  ~TestClient() {
    boost::asio::post(io_, [this] {
      boost::beast::error_code ignored;
      boost::beast::get_lowest_layer(ws_).socket().close(ignored);
    });
    thread_.join();
  }
  TestClient(const TestClient&) = delete;
  TestClient& operator=(const TestClient&) = delete;

  void SendText(const std::string& text) {
    auto message = std::make_shared<std::string>(text);
    boost::asio::post(io_, [this, message] {
      outbox_.push_back(message);
      if (outbox_.size() == 1) Write();
    });
  }
  void Send(Json message) {
    if (!message.contains("v")) message["v"] = 1;
    SendText(message.dump());
  }

  // The next message, or nothing when none comes in time or the connection closed.
  std::optional<Json> Receive(std::chrono::milliseconds timeout = std::chrono::milliseconds(3000)) {
    std::unique_lock lock(mutex_);
    if (!ready_.wait_for(lock, timeout, [this] { return !inbox_.empty() || closed_; })) return std::nullopt;
    if (inbox_.empty()) return std::nullopt;
    Json message = std::move(inbox_.front());
    inbox_.erase(inbox_.begin());
    return message;
  }

  // Reads until a message of that type (and passing the test, if given) arrives.
  std::optional<Json> Until(const std::string& type, const std::function<bool(const Json&)>& test = nullptr,
                            std::chrono::milliseconds timeout = std::chrono::milliseconds(5000)) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
      std::optional<Json> message = Receive(left);
      if (!message) return std::nullopt;
      if ((*message)["t"] == type && (!test || test(*message))) return message;
    }
    return std::nullopt;
  }

  // Reads until the server closes the connection; its close code, -1 when it stays open.
  int UntilClosed(std::chrono::milliseconds timeout = std::chrono::milliseconds(5000)) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end && Receive(std::chrono::milliseconds(100))) {
    }
    std::unique_lock lock(mutex_);
    ready_.wait_until(lock, end, [this] { return closed_; });
    return closed_ ? closeCode_ : -1;
  }

  // The connection dropped without a goodbye, as a phone losing its network.
  void Drop() {
    boost::asio::post(io_, [this] {
      boost::beast::error_code ignored;
      boost::beast::get_lowest_layer(ws_).socket().close(ignored);
    });
    std::unique_lock lock(mutex_);
    ready_.wait_for(lock, std::chrono::seconds(2), [this] { return closed_; });
  }

  // Every message received, in order.
  std::vector<Json> Log() const {
    std::lock_guard lock(mutex_);
    return log_;
  }
  std::string CloseReason() const {
    std::lock_guard lock(mutex_);
    return closeReason_;
  }

 private:
  void Read() {
    ws_.async_read(buffer_, [this](boost::beast::error_code error, std::size_t) {
      std::lock_guard lock(mutex_);
      if (error) {
        closed_ = true;
        closeCode_ = ws_.reason().code;
        closeReason_ = std::string(ws_.reason().reason.c_str());
        ready_.notify_all();
        return;
      }
      Json message = Json::parse(boost::beast::buffers_to_string(buffer_.data()));
      buffer_.consume(buffer_.size());
      log_.push_back(message);
      inbox_.push_back(std::move(message));
      ready_.notify_all();
      Read();
    });
  }
  void Write() {
    ws_.async_write(boost::asio::buffer(*outbox_.front()), [this](boost::beast::error_code error, std::size_t) {
      outbox_.erase(outbox_.begin());
      if (!error && !outbox_.empty()) Write();
    });
  }

  boost::asio::io_context io_;
  boost::beast::websocket::stream<boost::beast::tcp_stream> ws_;
  boost::beast::flat_buffer buffer_;
  std::vector<std::shared_ptr<std::string>> outbox_;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::condition_variable ready_;
  std::vector<Json> inbox_;
  std::vector<Json> log_;
  bool closed_ = false;
  int closeCode_ = 0;
  std::string closeReason_;
};

// The message's events of that kind.
inline std::vector<Json> EventsOf(const Json& update, const std::string& kind) {
  std::vector<Json> found;
  if (update.contains("events")) {
    for (const Json& e : update["events"]) {
      if (e["kind"] == kind) found.push_back(e);
    }
  }
  return found;
}

// A legal move for the view, as a message: the lowest bid offered, or the
// first card allowed.
inline Json LegalMove(const Json& view) {
  const Json& legal = view["legal"];
  if (legal.contains("bids")) return Json{{"t", "bid"}, {"bid", legal["bids"][0]}};
  return Json{{"t", "play"}, {"card", legal["cards"][0]}};
}

inline bool MyTurn(const Json& update) {
  return update["t"] == "update" && update["view"]["toAct"] == update["view"]["seat"] && !update["view"]["legal"].is_null();
}

}  // namespace tt::testing
