// SPDX-License-Identifier: MIT
#include "server/HttpSession.h"

#include <boost/beast/core/file.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/file_body.hpp>
#include <boost/beast/http/message_generator.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>
#include <boost/beast/websocket/rfc6455.hpp>
#include <chrono>

#include "server/GameServer.h"
#include "server/PageFiles.h"
#include "server/PlaySession.h"

namespace tt::server {

namespace beast = boost::beast;
namespace http = beast::http;

namespace {

// A client that sends no request within this long is let go.
constexpr std::chrono::seconds RequestTime{30};

// Answers one request after another on a connection: Read waits for a request, OnRead sends it to
// Serve or Upgrade, and OnWrite goes back to Read or ends the sending side. Each pending operation
// holds a shared pointer to the session, so the session lives until a handler returns without
// starting another. FileReply and the helpers around it build the answers and keep no state.
template <typename Body>
void CommonHeaders(http::response<Body>& response, bool keepAlive) {
  response.set(http::field::server, "tricktable-server");
  response.set(http::field::cache_control, "no-cache");
  response.set("X-Content-Type-Options", "nosniff");
  response.keep_alive(keepAlive);
}

http::message_generator Plain(http::status status, std::string text, unsigned version, bool keepAlive) {
  http::response<http::string_body> response{status, version};
  CommonHeaders(response, keepAlive);
  response.set(http::field::content_type, "text/plain; charset=utf-8");
  response.body() = std::move(text);
  // Sets Content-Length from the body, so it has to follow the body's assignment.
  response.prepare_payload();
  return response;
}

template <typename Body>
void FileHeaders(http::response<Body>& response, const PageFile& file) {
  response.set(http::field::etag, file.etag);
  if (file.varies) response.set(http::field::vary, "Accept-Encoding");
  // A 304 has no body to describe, but still carries the ETag and Vary set above.
  if (file.status == 304) return;
  response.set(http::field::content_type, file.type);
  if (!file.encoding.empty()) response.set(http::field::content_encoding, file.encoding);
}

http::message_generator FileReply(const http::request<http::string_body>& request, const std::string& folder) {
  const bool keepAlive = request.keep_alive();
  const unsigned version = request.version();
  if (request.method() != http::verb::get && request.method() != http::verb::head) {
    return Plain(http::status::method_not_allowed, "Only GET and HEAD\n", version, keepAlive);
  }
  const PageFile file = FindPageFile(folder, request.target(), request[http::field::accept_encoding],
                                     request[http::field::if_none_match]);
  if (file.status == 404) return Plain(http::status::not_found, "Not found\n", version, keepAlive);
  beast::error_code error;
  http::file_body::value_type body;
  // Only a GET that is to send the file opens it; HEAD and 304 go on with the body closed. A file
  // that was found but cannot be opened is answered as not found.
  if (file.status == 200 && request.method() == http::verb::get) {
    body.open(file.path.c_str(), beast::file_mode::scan, error);
    if (error) return Plain(http::status::not_found, "Not found\n", version, keepAlive);
  }
  if (body.is_open()) {
    http::response<http::file_body> response{http::status::ok, version, std::move(body)};
    CommonHeaders(response, keepAlive);
    FileHeaders(response, file);
    response.prepare_payload();
    return response;
  }
  http::response<http::empty_body> response{file.status == 304 ? http::status::not_modified : http::status::ok,
                                            version};
  CommonHeaders(response, keepAlive);
  FileHeaders(response, file);
  // A HEAD answer has no body to measure, so the length comes from the file's record, and the
  // client learns what a GET would send.
  if (file.status == 200) response.content_length(file.size);
  return response;
}

}  // namespace

HttpSession::HttpSession(boost::asio::ip::tcp::socket socket, std::shared_ptr<GameServer*> server, std::string address)
    : stream_(std::move(socket)), server_(std::move(server)), address_(std::move(address)) {}

HttpSession::~HttpSession() {
  // After an upgrade the slot belongs to the PlaySession, and giving it back here as well would
  // count one connection down twice.
  if (!upgraded_ && *server_) (*server_)->CloseConnection(address_);
}

void HttpSession::Read() {
  GameServer* server = *server_;
  if (!server) return;
  // A parser reads a single message, so each request gets a new one. buffer_ is kept, as it may
  // already hold the start of the next request.
  parser_.emplace();
  parser_->header_limit(static_cast<std::uint32_t>(server->settings().limits.requestHeaderBytes));
  // The files take no body; an upgrade request has none.
  parser_->body_limit(0);
  // This deadline stands until the next Read or an upgrade, so it covers writing the reply as
  // well.
  stream_.expires_after(RequestTime);
  http::async_read(stream_, buffer_, *parser_,
                   [self = shared_from_this()](beast::error_code error, std::size_t) { self->OnRead(error); });
}

void HttpSession::OnRead(beast::error_code error) {
  if (error || !*server_) {
    // The result overwrites error and is ignored. No new operation starts, so the session ends
    // with this handler.
    stream_.socket().shutdown(boost::asio::ip::tcp::socket::shutdown_send, error);
    return;
  }
  if (beast::websocket::is_upgrade(parser_->get())) {
    Upgrade();
    return;
  }
  Serve();
}

void HttpSession::Upgrade() {
  http::request<http::string_body> request = parser_->release();
  const std::string_view target = request.target();
  // The query is cut off before comparing: "/play?room=AB" gives "/play". Without a question mark
  // find returns npos and the whole target is compared.
  if (target.substr(0, target.find('?')) != PlayTarget) {
    beast::async_write(stream_, Plain(http::status::not_found, "Not found\n", request.version(), false),
                       [self = shared_from_this()](beast::error_code e, std::size_t) { self->OnWrite(false, e); });
    return;
  }
  // Set before the socket is handed over, so that this session's end leaves the address's slot
  // alone.
  upgraded_ = true;
  // Lifts the 30 seconds meant for a request, which a game outlasts.
  stream_.expires_never();
  auto session = std::make_shared<PlaySession>(stream_.release_socket(), server_, address_);
  session->Run(std::move(request));
}

void HttpSession::Serve() {
  const http::request<http::string_body> request = parser_->release();
  const bool keepAlive = request.keep_alive();
  // OnRead has just checked that the server is there. The reply owns its text or open file, so the
  // request may go when this method returns.
  beast::async_write(stream_, FileReply(request, (*server_)->settings().pageDir),
                     [self = shared_from_this(), keepAlive](beast::error_code e, std::size_t) {
                       self->OnWrite(keepAlive, e);
                     });
}

void HttpSession::OnWrite(bool keepAlive, beast::error_code error) {
  if (error || !keepAlive) {
    stream_.socket().shutdown(boost::asio::ip::tcp::socket::shutdown_send, error);
    return;
  }
  Read();
}

}  // namespace tt::server
