// SPDX-License-Identifier: MIT
#include "app/OnlineSeat.h"

#include "app/OnlineTicket.h"
#include "names/SceneNames.h"
#include "platform/devices/Services.h"
#include "platform/ui/Text.h"

namespace tt {

// Keeps the scene's session with the server going and the stored ticket in step with it. Creation
// connects and, if a ticket is stored, asks for that seat back; each frame then polls, renews the
// names and stores or clears the ticket. Once a seat asked back is at a table in play, the score
// board opens it. Make must come first, as nothing happens without a session.
void OnlineSeat::OnCreate() {
  if (url.empty() || !session_) return;
  session_->Connect(url);
  if (const std::optional<online::SeatTicket> kept = StoredTicket(*Device().prefs)) {
    session_->Resume(*kept);
    resuming_ = true;
  }
}

online::OnlineSession* OnlineSeat::Playing() const {
  if (!session_ || !session_->Ticket() || session_->Stage() != online::RoomStage::Playing) return nullptr;
  return session_->View() ? session_.get() : nullptr;
}

std::string OnlineSeat::SeatLabel(const online::OnlineSession& session, model::Seat server) {
  const online::SeatInfo& info = session.Seats()[server];
  std::string label = info.name;
  if (info.computer) label += " \u2699";
  if (!info.computer && session.MadeFor(server) != online::AutoMove::None) label += " \u00b7 auto";
  return label;
}

// The table's names follow the server's word: a mark comes and goes as moves are made.
void OnlineSeat::ShowNames() {
  const GameController* table = engine.Get();
  UIScript* ui = menu.Get();
  if (!table || !table->Online() || !ui || !session_->Ticket()) return;
  const model::Seat mine = session_->Ticket()->seat;
  // This seat keeps the name the table gave it, as the score sheet has it.
  for (int k = 1; k < model::Seats && static_cast<std::size_t>(k) < ui->ScreenNames.size(); ++k) {
    Text* label = ui->ScreenNames[static_cast<std::size_t>(k)].Get();
    if (!label) continue;
    // Label k is the k-th seat after this one in the server's order: with this seat at 3, label 1
    // shows server seat 0.
    const std::string text = SeatLabel(*session_, static_cast<model::Seat>((mine + k) % model::Seats));
    if (label->text != text) label->text = text;
  }
}

void OnlineSeat::OnFrame() {
  if (!session_) return;
  session_->Poll();
  ShowNames();
  PreferenceStore& store = *Device().prefs;
  // Tested before the ticket, since a finished session may still hold one, and keeping it would
  // ask for an ended match at the next start.
  if (session_->TicketRefused() || session_->Stage() == online::RoomStage::Finished) {
    ClearTicket(store);
    resuming_ = false;
  } else if (const std::optional<online::SeatTicket> ticket = session_->Ticket()) {
    KeepTicket(store, *ticket);
  }
  if (!resuming_ || !Playing()) return;
  // Cleared first, so the table is opened at most once for each resume.
  resuming_ = false;
  if (ScoreBoard* b = board.Get()) b->StartSecondMode(std::string(names::MultiPlayer));
}

}  // namespace tt
