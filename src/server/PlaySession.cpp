// SPDX-License-Identifier: MIT
#include "server/PlaySession.h"

#include <boost/asio/buffer.hpp>
#include <boost/beast/core/buffers_to_string.hpp>

#include "server/GameServer.h"
#include "server/Messages.h"

namespace tt::server {

namespace beast = boost::beast;
namespace websocket = beast::websocket;

namespace {

// A close frame's reason holds at most 123 bytes.
std::string CloseText(std::string_view reason) { return std::string(reason.substr(0, 120)); }

}  // namespace

PlaySession::PlaySession(boost::asio::ip::tcp::socket socket, std::shared_ptr<GameServer*> server, std::string address)
    : ws_(std::move(socket)),
      server_(std::move(server)),
      address_(std::move(address)),
      rate_((*server_)->settings().limits.messagesPerSecond, (*server_)->settings().limits.messageBurst) {}

PlaySession::~PlaySession() {
  if (*server_) (*server_)->CloseConnection(address_);
}

void PlaySession::Run(beast::http::request<beast::http::string_body> request) {
  // A person may sit a long while without sending anything (others think, a
  // lobby waits for friends): the server pings, and a client that answers is
  // kept; one that answers nothing for five minutes is let go.
  websocket::stream_base::timeout timeout = websocket::stream_base::timeout::suggested(beast::role_type::server);
  timeout.keep_alive_pings = true;
  ws_.set_option(timeout);
  ws_.set_option(websocket::stream_base::decorator(
      [](websocket::response_type& response) { response.set(beast::http::field::server, "tricktable-server"); }));
  ws_.read_message_max((*server_)->settings().limits.messageBytes);
  ws_.async_accept(request, [self = shared_from_this()](beast::error_code error) {
    if (error) {
      self->Ended();
      return;
    }
    self->Read();
  });
}

void PlaySession::Read() {
  ws_.async_read(buffer_, [self = shared_from_this()](beast::error_code error, std::size_t) { self->OnRead(error); });
}

void PlaySession::OnRead(beast::error_code error) {
  GameServer* server = *server_;
  if (error || !server) {
    // Too big a message: Beast has already sent the close frame that says so.
    Ended();
    return;
  }
  const std::string text = beast::buffers_to_string(buffer_.data());
  buffer_.consume(buffer_.size());
  if (!ws_.got_text()) {
    Fail("Messages are JSON text");
    return;
  }
  server->Message(*this, text);
  if (!closing_) Read();
}

void PlaySession::Send(std::shared_ptr<const std::string> message) {
  if (closing_ || ended_) return;
  GameServer* server = *server_;
  if (server && queuedBytes_ + message->size() > server->settings().limits.queuedBytes) {
    // A client that reads nothing is not kept in memory without end.
    queue_.clear();
    queuedBytes_ = 0;
    CloseAfterWrites(websocket::close_code::policy_error, "Too slow to read the table");
    return;
  }
  queuedBytes_ += message->size();
  queue_.push_back(std::move(message));
  if (!writing_) Write();
}

void PlaySession::Write() {
  if (queue_.empty()) {
    if (closing_ && !ended_) {
      ws_.async_close(closeReason_, [self = shared_from_this()](beast::error_code) { self->Ended(); });
      ended_ = true;
    }
    return;
  }
  writing_ = true;
  ws_.text(true);
  ws_.async_write(boost::asio::buffer(*queue_.front()),
                  [self = shared_from_this()](beast::error_code error, std::size_t size) { self->OnWrite(error, size); });
}

void PlaySession::OnWrite(beast::error_code error, std::size_t) {
  writing_ = false;
  if (error) {
    queue_.clear();
    Ended();
    return;
  }
  queuedBytes_ -= queue_.front()->size();
  queue_.pop_front();
  Write();
}

void PlaySession::CloseAfterWrites(websocket::close_code code, std::string_view reason) {
  if (closing_) return;
  closing_ = true;
  closeReason_ = websocket::close_reason(code, CloseText(reason));
  if (GameServer* server = *server_) server->Closed(*this);
  if (!writing_) Write();
}

void PlaySession::Close(std::string_view reason) {
  if (closing_ || ended_) return;
  // The room has already let the seat go.
  room_.clear();
  const auto message = std::make_shared<const std::string>(ErrorMessage(reason));
  queuedBytes_ += message->size();
  queue_.push_back(message);
  CloseAfterWrites(websocket::close_code::normal, reason);
}

void PlaySession::Fail(std::string_view reason) {
  if (closing_ || ended_) return;
  const auto message = std::make_shared<const std::string>(ErrorMessage(reason));
  queuedBytes_ += message->size();
  queue_.push_back(message);
  CloseAfterWrites(websocket::close_code::policy_error, reason);
}

// However it ended, the seat is let go once.
void PlaySession::Ended() {
  ended_ = true;
  if (GameServer* server = *server_) server->Closed(*this);
  room_.clear();
}

}  // namespace tt::server
