// SPDX-License-Identifier: MIT
#include "menus/FriendsRoom.h"

#include "menus/RoomCode.h"
#include "menus/UIScript.h"
#include "platform/devices/Services.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Input.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiSystem.h"
#include "prefs/Preferences.h"

namespace tt {

namespace {

void SetShown(const ObjectRef& object, bool shown) {
  // A reference to no object is passed over, so a scene may leave out a page or button.
  if (GameObject* o = object.Get()) o->SetActive(shown);
}

bool IsShown(const ObjectRef& object) {
  const GameObject* o = object.Get();
  // A panel that is itself on but sits under a switched-off parent counts as hidden.
  return o && o->ActiveInHierarchy();
}

std::string_view WithoutQueryOrFragment(std::string_view address) {
  // With neither mark present the search gives npos and the whole address is kept; "play?x=1#top"
  // becomes "play".
  return address.substr(0, address.find_first_of("?#"));
}

}  // namespace

std::string FriendsRoom::InviteLink(std::string_view page, std::string_view server, std::string_view code) {
  // The page's own query is dropped first, so a page itself opened by an invite does not pass on
  // its old room beside the new one.
  if (!page.empty()) return std::string(WithoutQueryOrFragment(page)) + "?room=" + std::string(code);
  std::string web(server);
  // The 5 and 6 cut below are the lengths of the two prefixes. An address rewritten here no longer
  // matches the second test, and one with any other beginning is kept as it is.
  if (web.starts_with("ws://")) web = "http://" + web.substr(5);
  if (web.starts_with("wss://")) web = "https://" + web.substr(6);
  while (!web.empty() && web.back() == '/') web.pop_back();
  // The trailing slashes are gone by now, so exactly one stands before the query however the
  // server's address was written.
  return web + "/?room=" + std::string(code);
}

std::string FriendsRoom::SeatLine(const online::SeatInfo& seat, bool mine) {
  // The order of the tests matters: a seat without a name is free whatever its other fields say,
  // and a computer's seat is never marked as the player's.
  if (seat.name.empty()) return "Free seat";
  if (seat.computer) return seat.name + " (computer)";
  return mine ? seat.name + " (you)" : seat.name;
}

online::OnlineSession* FriendsRoom::Session() const {
  // A session that is not null also proves that the lobby is there, which is why the callers use
  // online without a check of its own after testing the session.
  const OnlineLobby* lobby = online.Get();
  return lobby ? lobby->Session() : nullptr;
}

void FriendsRoom::OnFirstFrame() {
  if (CodeField) {
    CodeField->maxLength = rooms::CodeLength;
    CodeField->filter = [](std::string_view typed) { return rooms::CodeLettersOf(typed); };
  }
  // With no code or no session the button is not pressed and the panel stays as it was.
  if (StartCode.empty() || !Session()) return;
  // The code takes the same way as a player's press on the button, so whatever the button does
  // before the panel opens is done here too.
  if (GameObject* button = FriendsButton.Get()) Ui(GetScene()).PressControl(*button);
}

void FriendsRoom::Open() {
  // The flags belong to one visit. Left over from an earlier room, started_ would keep the new
  // room's table from opening and startAsked_ would keep its Start button hidden.
  inRoom_ = false;
  started_ = false;
  startAsked_ = false;
  ShowPage(false);
  Say("");
  SetShown(Panel, true);
  // A phone's keyboard would cover the page: it comes up for a code given at
  // start, or when the player taps the field.
  if (TextInput* field = CodeField.Get()) {
    field->SetValue(StartCode);
    if (!StartCode.empty()) Ui(GetScene()).Focus(field->Object());
  }
  // The code serves one opening only; the next one begins with an empty field.
  StartCode.clear();
}

void FriendsRoom::MakeRoom() {
  Tap();
  online::OnlineSession* session = Session();
  // A second press while the first is on its way would make a second room.
  if (!session || online->SeatAskedFor()) return;
  const PreferenceStore& store = *Device().prefs;
  session->Create(prefs::StoredName(store), online::LevelName(prefs::StoredOpponents(store)));
  // From here FollowRoom accepts a ticket, and further presses of either button are ignored until
  // GiveUpSeat.
  online->SeatAsked();
  Say("Making a room...");
}

void FriendsRoom::JoinRoom() {
  Tap();
  const std::string code = CodeField ? CodeField->Value() : std::string();
  online::OnlineSession* session = Session();
  if (!session || online->SeatAskedFor()) return;
  // Checked before anything is sent or marked as asked, so the player can correct the code and
  // press again at once.
  if (!rooms::IsRoomCode(code)) {
    Say(BadCodeWords);
    return;
  }
  // The session opens its link to the room's own address, for a proxy to route by.
  session->Join(code, prefs::StoredName(*Device().prefs));
  online->SeatAsked();
  Say("Looking for room " + code + "...");
}

void FriendsRoom::StartRoomMatch() {
  Tap();
  online::OnlineSession* session = Session();
  // One request at a time: FollowRoom clears the flag when a refusal arrives, and Open clears it
  // for a new visit.
  if (!session || startAsked_) return;
  session->Start();
  startAsked_ = true;
  Say("Starting...");
}

void FriendsRoom::ShareInvite() {
  Tap();
  const online::OnlineSession* session = Session();
  const auto ticket = session ? session->Ticket() : std::nullopt;
  ShareAndRate* sharer = share.Get();
  // The room's code comes from the ticket, so before a seat is given there is nothing to share.
  if (!ticket || !sharer) return;
  sharer->ShareText(InviteLink(PageAddress, Server, ticket->room));
}

void FriendsRoom::Close() {
  Tap();
  // The lobby's mark is cleared along with leaving, so a later opening can ask for a seat again
  // and a ticket still held is not taken for a new room's.
  if (OnlineLobby* lobby = online.Get()) lobby->GiveUpSeat();
  if (online::OnlineSession* session = Session()) session->Leave();
  inRoom_ = false;
  SetShown(Panel, false);
}

void FriendsRoom::OnFrame() {
  // While the panel is hidden neither the back key nor the session's news is handled here.
  if (!IsShown(Panel)) return;
  if (GetScene().Input().backPressed) {
    Close();
    return;
  }
  FollowRoom();
}

// The session's news, as the server tells it.
void FriendsRoom::FollowRoom() {
  online::OnlineSession* session = Session();
  if (!session) return;
  const std::string refusal = session->TakeRefusal();
  if (!refusal.empty()) Say(refusal);
  // A refused start may be asked for again.
  if (!refusal.empty()) startAsked_ = false;
  // A failed link counts only while a seat is asked for; otherwise the message would appear on a
  // panel where nothing was requested.
  const bool failed = online->SeatAskedFor() && session->Link() == online::LinkState::Failed;
  // Said after the refusal, so when both come in one frame these words are the ones that stay.
  if (failed) Say(inRoom_ ? LostWords : NoAnswerWords);
  // Refused before a seat came: the player may try another code.
  if (!inRoom_ && (failed || !refusal.empty())) online->GiveUpSeat();
  // Once in a room the ask is kept through refusals and a lost link, so the room's page stays up
  // until the player leaves.
  const auto ticket = session->Ticket();
  // A ticket this menu did not ask for is an earlier match's.
  if (!ticket || !online->SeatAskedFor()) return;
  ShowRoom(*ticket);
  if (online->Seated() && !started_ && StartTable) {
    // This runs every frame while the panel shows, so the flag is set before the call to keep the
    // table from being opened twice.
    started_ = true;
    StartTable();
  }
}

void FriendsRoom::ShowRoom(const online::SeatTicket& ticket) {
  // Only on entering: "Making a room..." is wiped so that the last line of this method can put the
  // host's or guest's words in its place.
  if (!inRoom_) Say("");
  inRoom_ = true;
  ShowPage(true);
  if (Text* code = CodeText.Get()) code->text = ticket.room;
  if (Text* link = LinkText.Get()) link->text = InviteLink(PageAddress, Server, ticket.room);
  const auto& seats = Session()->Seats();
  // Stops at the shorter of the two lists, and the lines are written anew each frame, so joining
  // and leaving players show without an event.
  for (std::size_t s = 0; s < SeatLines.size() && s < seats.size(); ++s) {
    if (Text* line = SeatLines[s].Get()) line->text = SeatLine(seats[s], s == ticket.seat);
  }
  SetShown(StartButton, ticket.host && !startAsked_ && Session()->Stage() == online::RoomStage::Lobby);
  // Only an empty line is filled, so a refusal or "Starting..." is not overwritten on the next
  // frame.
  if (Message && Message->text.empty()) Say(ticket.host ? HostWords : GuestWords);
}

void FriendsRoom::ShowPage(bool room) {
  SetShown(ChoicePage, !room);
  SetShown(RoomPage, room);
}

void FriendsRoom::Say(std::string_view words) {
  if (Text* message = Message.Get()) message->text = std::string(words);
}

void FriendsRoom::Tap() {
  if (UIScript* ui = menu.Get()) ui->PlayTap();
}

}  // namespace tt
