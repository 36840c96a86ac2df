// SPDX-License-Identifier: MIT
#include "server/RoomRecord.h"

#include <nlohmann/json.hpp>

#include "model/MatchText.h"

namespace tt::server {

namespace {

using Json = nlohmann::json;

// Throws (and the caller refuses the row) on anything out of place.
void Check(bool ok) {
  if (!ok) throw std::out_of_range("not a stored room");
}

// Only the name, the token and the computer flag are stored; away, ready and the peer come back as
// SeatInfo's defaults in RestoreRoom.
Json SeatsRecord(const Room& room) {
  Json seats = Json::array();
  for (model::Seat s = 0; s < model::Seats; ++s) {
    const SeatInfo& info = room.SeatAt(s);
    seats.push_back({{"name", info.name}, {"token", info.token}, {"computer", info.computer}});
  }
  return seats;
}

}  // namespace

StoredRoom RecordOf(const Room& room) {
  return {room.Code(), static_cast<int>(room.Stage()), room.Quick(), SeatsRecord(room).dump(),
          model::WriteMatch(room.Match()), std::string(policies::LevelKey(room.Level()))};
}

bool RestoreRoom(const StoredRoom& stored, Room& room, Millis now) {
  const model::MatchRead match = model::ReadMatch(stored.match);
  // The stage is held to 0 (Lobby) through 2 (Finished) here because the cast further down accepts
  // any number.
  if (!match.match || stored.stage < 0 || stored.stage > static_cast<int>(RoomStage::Finished)) return false;
  std::array<SeatInfo, model::Seats> seats{};
  // Parse, at and get throw types derived from std::exception, as does Check, so one catch refuses
  // every malformed row. The seats are filled into a local array, leaving the room unchanged until
  // Restore.
  try {
    const Json json = Json::parse(stored.seats);
    // The length comes first: operator[] on a const array does not check its index.
    Check(json.size() == model::Seats);
    for (int i = 0; i < model::Seats; ++i) {
      seats[i].name = json[i].at("name").get<std::string>();
      seats[i].token = json[i].at("token").get<std::string>();
      seats[i].computer = json[i].at("computer").get<bool>();
    }
  } catch (const std::exception&) {
    return false;
  }
  room.Restore(static_cast<RoomStage>(stored.stage), std::move(seats), *match.match, now);
  return true;
}

}  // namespace tt::server
