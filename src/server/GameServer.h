// SPDX-License-Identifier: MIT
#pragma once
// The game server: one port that serves the browser build's files and, at
// /play, the game's WebSocket. Everything runs on one thread of one
// io_context, so the rooms need no locks; a room's work is a few
// microseconds, far below what a move may take. Only Hard's decisions, which
// take milliseconds, are worked out on threads of their own (Thinkers).
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <map>
#include <memory>
#include <string>

#include "server/RateLimit.h"
#include "server/RoomStore.h"
#include "server/Rooms.h"
#include "server/Settings.h"
#include "server/Thinkers.h"

namespace tt::server {

class PlaySession;

// What the server holds for one client address over all its connections.
struct AddressState {
  int connections = 0;
  RateLimit messages;
  RateLimit failedJoins;
  Millis lastSeen = 0;
};

class GameServer {
 public:
  // Opens the database and reads its rooms back; throws std::runtime_error
  // when the database cannot be opened.
  GameServer(boost::asio::io_context& io, Settings settings);
  ~GameServer();

  // Binds the address and starts taking connections; throws boost::system::system_error.
  void Start();
  // The port bound (the one asked for, or the system's choice for 0).
  std::uint16_t Port() const;
  // Stops taking connections and writes what is still to be saved.
  void Stop();

  const Settings& settings() const { return settings_; }
  static Millis Now();

  // The connection's slot of its address; false when the address has its fill of connections.
  bool OpenConnection(const std::string& address);
  void CloseConnection(const std::string& address);

  void Message(PlaySession& session, const std::string& text);
  void Closed(PlaySession& session);
  // A computer seat's decision, back from the thinkers.
  void Thought(const std::string& room, std::uint64_t turn, const model::Move& move);

 private:
  void Accept();
  void Seat(PlaySession& session, const struct ClientMessage& message, Millis now);
  void Act(PlaySession& session, const struct ClientMessage& message, Millis now);
  void ArmTimer();
  void OnTimer();
  void Housekeeping();
  AddressState& Address(const std::string& address, Millis now);

  boost::asio::io_context& io_;
  Settings settings_;
  boost::asio::ip::tcp::acceptor acceptor_;
  RoomStore store_;
  Thinkers thinkers_;
  Rooms rooms_;
  boost::asio::steady_timer timer_;
  Millis timerAt_ = 0;
  boost::asio::steady_timer housekeeping_;
  std::map<std::string, AddressState> addresses_;
  std::uint64_t housekeepingRuns_ = 0;
  bool stopped_ = false;
  // What the connections reach the server by; cleared when it goes.
  std::shared_ptr<GameServer*> self_;
};

}  // namespace tt::server
