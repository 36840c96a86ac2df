// SPDX-License-Identifier: MIT
#include "app/OnlineTicket.h"

#include <algorithm>

#include "prefs/PrefKeys.h"

namespace tt {

namespace {

// Keeps one seat ticket under three preference keys. StoredTicket checks the shape of all three,
// so a partial or damaged set reads as no ticket. KeepTicket compares through it and skips a
// ticket already stored, and ClearTicket skips one already emptied, which lets both be called on
// every frame.
bool IsToken(const std::string& text) {
  return text.size() == 32 &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

bool IsRoom(const std::string& text) {
  return !text.empty() && text.size() <= 16 &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'); });
}

}  // namespace

std::optional<online::SeatTicket> StoredTicket(const PreferenceStore& store) {
  online::SeatTicket ticket;
  ticket.room = store.GetString(prefs::OnlineRoom);
  ticket.token = store.GetString(prefs::OnlineToken);
  const int seat = store.GetInt(prefs::OnlineSeat);
  // The key itself is asked for because 0 is a real seat, and the number alone could not show that
  // none was stored.
  if (!store.HasKey(prefs::OnlineSeat) || seat < 0 || seat > 3 || !IsRoom(ticket.room) || !IsToken(ticket.token)) {
    return std::nullopt;
  }
  ticket.seat = static_cast<model::Seat>(seat);
  return ticket;
}

void KeepTicket(PreferenceStore& store, const online::SeatTicket& ticket) {
  if (const std::optional<online::SeatTicket> kept = StoredTicket(store);
      kept && kept->room == ticket.room && kept->token == ticket.token && kept->seat == ticket.seat) {
    return;
  }
  store.SetString(prefs::OnlineRoom, ticket.room);
  store.SetInt(prefs::OnlineSeat, ticket.seat);
  // Written last: after a clear, a stop before this line leaves an empty token, which still reads
  // as no ticket.
  store.SetString(prefs::OnlineToken, ticket.token);
}

void ClearTicket(PreferenceStore& store) {
  if (store.GetString(prefs::OnlineToken).empty()) return;
  store.SetString(prefs::OnlineToken, "");
  store.SetString(prefs::OnlineRoom, "");
}

}  // namespace tt
