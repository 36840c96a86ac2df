// SPDX-License-Identifier: MIT
#pragma once
// What a server is started with: where it listens, what it serves, how fast a
// room plays and how much one connection or address may ask of it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tt::server {

// A room's clock, in milliseconds of the server's steady clock.
using Millis = std::int64_t;

struct Pacing {
  // A computer seat's move comes this long after the move before, as at the table.
  Millis computerMs = 1000;
  // A full trick lies this long before it is gathered: the table shows it,
  // glides it to the winner and clears it.
  Millis gatherMs = 3000;
  // A person who has not moved by then has the move made for him.
  Millis turnMs = 30000;
  // The score sheet stays until every person has closed it, or this long.
  Millis sheetMs = 30000;
  // Quick match seats the people who came within this long of the first of
  // them; it ends before the game's 5.3-second loading clip does.
  Millis quickWaitMs = 4500;
  // A finished match's room is kept this long for its people to see the end.
  Millis finishedKeepMs = 60000;
  // A room nobody is connected to before its match starts is closed after this.
  Millis idleLobbyMs = 30 * 60 * 1000;
};

struct Limits {
  // Every message from a client, in bytes; the largest real one is well under.
  std::size_t messageBytes = 1024;
  // Per connection: a bucket of messages that fills at this rate.
  double messagesPerSecond = 8;
  double messageBurst = 16;
  // Per address, over all its connections.
  double addressMessagesPerSecond = 40;
  double addressMessageBurst = 80;
  int connectionsPerAddress = 16;
  // Joins by a code that names no room, per address per minute: what keeps
  // codes from being guessed.
  double failedJoinsPerMinute = 10;
  // What may wait to be written to a client that does not read.
  std::size_t queuedBytes = 256 * 1024;
  // An HTTP request's header; the files served take no body.
  std::size_t requestHeaderBytes = 8 * 1024;
};

struct Settings {
  std::string address = "127.0.0.1";
  std::uint16_t port = 8845;
  // The browser build's files; empty to serve none.
  std::string pageDir;
  // The rooms' database; empty keeps them in memory only.
  std::string database;
  // The servers behind a proxy that routes by a consistent hash of the room
  // code, as its upstream block names them, and which of them this one is:
  // its rooms get only codes that the hash leads back to it. Empty alone.
  std::vector<std::string> ring;
  std::size_t ringSelf = 0;
  Pacing pacing;
  Limits limits;
};

}  // namespace tt::server
