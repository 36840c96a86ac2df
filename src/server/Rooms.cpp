// SPDX-License-Identifier: MIT
#include "server/Rooms.h"

#include <cstdio>

#include "names/SeatNames.h"
#include "server/RoomRecord.h"
#include "server/SecureRandom.h"

namespace tt::server {

Rooms::Rooms(const Pacing& pacing, RoomStore& store, Room::ThinkCall think, RingShare share)
    : pacing_(pacing), store_(store), think_(std::move(think)), share_(std::move(share)) {}

std::unique_ptr<Room> Rooms::Make(const std::string& code, bool quick, policies::Level level) {
  // The save callback holds this, so the Rooms object must stay where it is for as long as its
  // rooms may call it.
  return std::make_unique<Room>(code, quick, level, pacing_, [this](const Room& r) { Save(r); }, think_);
}

void Rooms::Resume(Millis now) {
  for (const StoredRoom& stored : store_.LoadAll()) {
    const std::optional<policies::Level> level = policies::LevelFromKey(stored.level);
    // An unknown level key gives no room, and the row is then skipped like one RestoreRoom
    // refuses: it is logged and stays in the database.
    std::unique_ptr<Room> room = level ? Make(stored.code, stored.quick, *level) : nullptr;
    if (!room || !RestoreRoom(stored, *room, now)) {
      std::fprintf(stderr, "tricktable-server: room %s in the database cannot be read; left out\n", stored.code.c_str());
      continue;
    }
    // The people of a quick match being filled waited long enough: it starts with what it has.
    if (room->Quick() && room->Stage() == RoomStage::Lobby) room->Start(seats::SecondModeNames, now);
    Touched(*room);
    rooms_.emplace(stored.code, std::move(room));
  }
}

Room& Rooms::Open(bool quick, policies::Level level, Millis now) {
  // Behind a proxy the code is drawn again until it leads back here: with n
  // servers that takes n draws on average, and the code stays as unguessable.
  std::string code;
  do {
    code = RoomCode();
  } while (rooms_.count(code) || !share_.Holds(code));
  std::unique_ptr<Room> room = Make(code, quick, level);
  // The reference stays good after the move, because the Room itself stays on the heap and only
  // its owning pointer changes hands.
  Room& opened = *room;
  rooms_.emplace(code, std::move(room));
  // A new room needs this first entry, since Tick only visits rooms whose code comes up in the
  // queue.
  Schedule(now + (quick ? pacing_.quickWaitMs : pacing_.idleLobbyMs), code);
  return opened;
}

Seating Rooms::Quick(const std::string& name, policies::Level level, Millis now) {
  Room* room = Find(quick_);
  // A quick room that has started or filled up takes nobody else, so a new one becomes the room
  // being filled. Someone joining an existing one gets that room's level, not the one he asked
  // for.
  if (!room || room->Stage() != RoomStage::Lobby || room->Full()) {
    room = &Open(true, level, now);
    quick_ = room->Code();
  }
  // The seat is dereferenced untested: the room is either just opened or was found above in its
  // lobby with a place free.
  return {room, *room->Seat(name, SeatToken(), now), {}};
}

Seating Rooms::Create(const std::string& name, policies::Level level, Millis now) {
  Room& room = Open(false, level, now);
  return {&room, *room.Seat(name, SeatToken(), now), {}};
}

Seating Rooms::Join(const std::string& code, const std::string& name, Millis now) {
  Room* room = Find(code);
  // A quick room gets the same answer as an unknown code, so it cannot be entered by code.
  if (!room || room->Quick()) return {nullptr, model::NoSeat, "There is no room " + code};
  if (room->Stage() != RoomStage::Lobby) return {nullptr, model::NoSeat, "That room's match has begun"};
  const std::optional<model::Seat> seat = room->Seat(name, SeatToken(), now);
  if (!seat) return {nullptr, model::NoSeat, "That room is full"};
  return {room, *seat, {}};
}

Seating Rooms::Resume(const std::string& code, const std::string& token) const {
  Room* room = Find(code);
  const std::optional<model::Seat> seat = room ? room->SeatOfToken(token) : std::nullopt;
  if (!seat) return {nullptr, model::NoSeat, "That seat is not yours"};
  return {room, *seat, {}};
}

Room* Rooms::Find(const std::string& code) const {
  const auto it = rooms_.find(code);
  return it == rooms_.end() ? nullptr : it->second.get();
}

void Rooms::Thought(const std::string& code, std::uint64_t turn, const model::Move& move, Millis now) {
  Room* room = Find(code);
  // The room may have been closed while the decision was being made.
  if (!room) return;
  room->Thought(turn, move);
  // The move is handed over first so that this Tick can already play it; Touched then queues
  // whatever the room waits for next.
  room->Tick(now);
  Touched(*room);
}

// Entries are only added, never withdrawn, so a room may have several; Tick checks the room's
// state anew for each. A finished room also gets one for its closing time.
void Rooms::Touched(const Room& room) {
  if (const std::optional<Millis> due = room.NextDue()) Schedule(*due, room.Code());
  if (room.Stage() == RoomStage::Finished) Schedule(room.FinishedAt() + pacing_.finishedKeepMs, room.Code());
}

void Rooms::Schedule(Millis due, const std::string& code) { due_.emplace(due, code); }

void Rooms::StartIfFull(const Room& room, Millis now) {
  if (room.Code() == quick_ && room.Full()) StartQuick(now);
}

void Rooms::StartQuick(Millis now) {
  Room* room = Find(quick_);
  // Cleared before the start, so the next person asking for a quick match opens a new room.
  quick_.clear();
  if (!room) return;
  room->Start(seats::SecondModeNames, now);
  Touched(*room);
}

void Rooms::Tick(Millis now) {
  while (!due_.empty() && due_.top().first <= now) {
    // Copied before the pop, which destroys the entry.
    const std::string code = due_.top().second;
    due_.pop();
    Room* room = Find(code);
    if (!room) continue;
    if (room->Stage() == RoomStage::Lobby) {
      // A quick lobby starts once its wait is over. Other lobbies go to CloseIfIdle, which either
      // closes them or queues the next look.
      if (code == quick_ && room->OpenedAt() + pacing_.quickWaitMs <= now) StartQuick(now);
      else if (!room->Quick()) CloseIfIdle(*room, now);
      continue;
    }
    room->Tick(now);
    // The time is compared again because an older entry may have brought the room here early.
    // After Close the room no longer exists, so Touched must not be reached.
    if (room->Stage() == RoomStage::Finished && room->FinishedAt() + pacing_.finishedKeepMs <= now) {
      Close(code);
      continue;
    }
    Touched(*room);
  }
}

std::optional<Millis> Rooms::NextDue() const {
  if (due_.empty()) return std::nullopt;
  return due_.top().first;
}

// A room whose people have all gone before its match began is closed once it
// has stood empty long enough; one with someone in it is looked at again later.
void Rooms::CloseIfIdle(const Room& room, Millis now) {
  // With idleLobbyMs at 60000, a room empty since 5000 and seen at 40000 is looked at again at
  // 65000 and closed then if still empty. One with a person connected at 40000 is next seen at
  // 100000.
  const Millis idle = room.IdleSince();
  if (idle != 0 && idle + pacing_.idleLobbyMs <= now) Close(room.Code());
  else Schedule((idle != 0 ? idle : now) + pacing_.idleLobbyMs, room.Code());
}

// The code is taken by value: CloseIfIdle passes the room's own string, which erase destroys
// before the comparison with quick_.
void Rooms::Close(std::string code) {
  Room* room = Find(code);
  if (room) room->Close();
  // Queued after the room's own Close, so the removal replaces any save still pending for this
  // code.
  store_.Remove(code);
  rooms_.erase(code);
  if (quick_ == code) quick_.clear();
}

void Rooms::Save(const Room& room) { store_.Save(RecordOf(room)); }

}  // namespace tt::server
