// SPDX-License-Identifier: MIT
#pragma once
// Every room of the server by its code, the quick match being filled, and the
// database that keeps them.
#include <functional>
#include <map>
#include <queue>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "server/HashRing.h"
#include "server/Room.h"
#include "server/RoomStore.h"

namespace tt::server {

struct Seating {
  Room* room = nullptr;
  model::Seat seat = model::NoSeat;
  // Why there is no seat: the code names no room, the room is full or playing.
  std::string refusal;
};

class Rooms {
 public:
  // think is handed to every room (Room::ThinkCall); share holds the codes
  // new rooms may have.
  Rooms(const Pacing& pacing, RoomStore& store, Room::ThinkCall think = {}, RingShare share = {});

  // The rooms of the database, back as they were saved.
  void Resume(Millis now);

  // A person into the quick match being filled, which starts when it is full
  // (StartIfFull, once he is connected) or its wait is over (Tick). The
  // level is the room's when he is the first in it.
  Seating Quick(const std::string& name, policies::Level level, Millis now);
  void StartIfFull(const Room& room, Millis now);
  // A new room with a code, the person in seat 0, its host.
  Seating Create(const std::string& name, policies::Level level, Millis now);
  Seating Join(const std::string& code, const std::string& name, Millis now);
  // The seat the token holds in that room; a token of any other room is refused.
  Seating Resume(const std::string& code, const std::string& token) const;

  Room* Find(const std::string& code) const;
  // A computer seat's decision is back: the room plays it when its pause is over.
  void Thought(const std::string& code, std::uint64_t turn, const model::Move& move, Millis now);
  // The room has changed: its next due time is looked at again.
  void Touched(const Room& room);
  // Does what is due by now: the rooms' own steps, the start of the quick
  // match whose wait is over, the closing of rooms that are done.
  void Tick(Millis now);
  // When Tick has something to do next.
  std::optional<Millis> NextDue() const;
  std::size_t Count() const { return rooms_.size(); }

 private:
  Room& Open(bool quick, policies::Level level, Millis now);
  std::unique_ptr<Room> Make(const std::string& code, bool quick, policies::Level level);
  void StartQuick(Millis now);
  void CloseIfIdle(const Room& room, Millis now);
  void Close(std::string code);
  void Save(const Room& room);
  void Schedule(Millis due, const std::string& code);

  Pacing pacing_;
  RoomStore& store_;
  Room::ThinkCall think_;
  RingShare share_;
  std::map<std::string, std::unique_ptr<Room>> rooms_;
  // The quick match being filled, if any.
  std::string quick_;
  // When each room wants its Tick; an entry left behind by a later change
  // finds nothing due and is dropped.
  std::priority_queue<std::pair<Millis, std::string>, std::vector<std::pair<Millis, std::string>>, std::greater<>>
      due_;
};

}  // namespace tt::server
