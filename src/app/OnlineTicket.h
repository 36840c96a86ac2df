// SPDX-License-Identifier: MIT
#pragma once
// The seat at a server's table that this device holds, kept in the
// preferences so that a dropped link, or the next start, takes it back.
#include <optional>

#include "online/OnlineTypes.h"
#include "platform/devices/Services.h"

namespace tt {

// Nothing when no seat is kept, or what is kept is not a ticket.
std::optional<online::SeatTicket> StoredTicket(const PreferenceStore& store);
void KeepTicket(PreferenceStore& store, const online::SeatTicket& ticket);
// The store has no removal: an empty token is no ticket.
void ClearTicket(PreferenceStore& store);

}  // namespace tt
