// SPDX-License-Identifier: MIT
#pragma once
// A room as its database row, and back: its seats as JSON, its match in the
// model's own text form.
#include <optional>

#include "server/Room.h"
#include "server/RoomStore.h"

namespace tt::server {

StoredRoom RecordOf(const Room& room);
// False, and the room untouched, for a row whose seats are not the server's
// or whose match the model's text form refuses.
bool RestoreRoom(const StoredRoom& stored, Room& room, Millis now);

}  // namespace tt::server
