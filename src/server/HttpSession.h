// SPDX-License-Identifier: MIT
#pragma once
// A connection's HTTP side: the browser build's files (GET and HEAD, nothing
// else) until it asks to become the game's WebSocket at /play.
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <memory>
#include <optional>
#include <string>

namespace tt::server {

class GameServer;

// The WebSocket's address on the server.
inline constexpr std::string_view PlayTarget = "/play";

class HttpSession final : public std::enable_shared_from_this<HttpSession> {
 public:
  HttpSession(boost::asio::ip::tcp::socket socket, std::shared_ptr<GameServer*> server, std::string address);
  ~HttpSession();
  void Run() { Read(); }

 private:
  void Read();
  void OnRead(boost::beast::error_code error);
  void Upgrade();
  void Serve();
  void OnWrite(bool keepAlive, boost::beast::error_code error);

  boost::beast::tcp_stream stream_;
  boost::beast::flat_buffer buffer_;
  std::optional<boost::beast::http::request_parser<boost::beast::http::string_body>> parser_;
  // Null once the server is gone; the io_context may outlive it with handlers pending.
  std::shared_ptr<GameServer*> server_;
  std::string address_;
  // Handed on to the WebSocket, which then holds the address's slot.
  bool upgraded_ = false;
};

}  // namespace tt::server
