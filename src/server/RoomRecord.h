#pragma once
// A room as its database row, and back.
#include <optional>

#include "server/Room.h"
#include "server/RoomStore.h"

namespace tt::server {

StoredRoom RecordOf(const Room& room);
// False, and the room untouched, for a row that is not one the server wrote.
bool RestoreRoom(const StoredRoom& stored, Room& room, Millis now);

// The match's every field, as JSON text; nothing for text that is not a
// match this server could have written.
std::string MatchText(const model::Match& match);
std::optional<model::Match> MatchFromText(const std::string& text);

}  // namespace tt::server
