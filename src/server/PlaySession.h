// SPDX-License-Identifier: MIT
#pragma once
// One client's WebSocket: reads its messages one at a time (each at most the
// limit's size, or the connection closes), writes the room's messages in
// order, and closes with a reason for whatever ends it.
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <deque>
#include <memory>
#include <string>

#include "server/RateLimit.h"
#include "server/Room.h"

namespace tt::server {

class GameServer;

class PlaySession final : public Peer, public std::enable_shared_from_this<PlaySession> {
 public:
  PlaySession(boost::asio::ip::tcp::socket socket, std::shared_ptr<GameServer*> server, std::string address);
  ~PlaySession() override;

  // Answers the upgrade request and starts reading.
  void Run(boost::beast::http::request<boost::beast::http::string_body> request);

  void Send(std::shared_ptr<const std::string> message) override;
  void Close(std::string_view reason) override;
  // Sends the reason as an error message, then closes as a policy breach.
  void Fail(std::string_view reason);

  const std::string& address() const { return address_; }
  RateLimit& rate() { return rate_; }
  // The room and seat the connection holds; empty code before it is seated.
  const std::string& room() const { return room_; }
  model::Seat seat() const { return seat_; }
  void Bind(const std::string& room, model::Seat seat) {
    room_ = room;
    seat_ = seat;
  }

 private:
  void Read();
  void OnRead(boost::beast::error_code error);
  void Write();
  void OnWrite(boost::beast::error_code error, std::size_t size);
  void CloseAfterWrites(boost::beast::websocket::close_code code, std::string_view reason);
  void Ended();

  boost::beast::websocket::stream<boost::beast::tcp_stream> ws_;
  boost::beast::flat_buffer buffer_;
  // Null once the server is gone; the io_context may outlive it with handlers pending.
  std::shared_ptr<GameServer*> server_;
  std::string address_;
  RateLimit rate_;
  std::deque<std::shared_ptr<const std::string>> queue_;
  std::size_t queuedBytes_ = 0;
  bool writing_ = false;
  bool closing_ = false;
  bool ended_ = false;
  boost::beast::websocket::close_reason closeReason_;
  std::string room_;
  model::Seat seat_ = model::NoSeat;
};

}  // namespace tt::server
