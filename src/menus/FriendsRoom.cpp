#include "menus/FriendsRoom.h"

#include "menus/RoomCode.h"
#include "menus/UIScript.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "policies/Level.h"
#include "prefs/Preferences.h"

namespace tt {

namespace {

void SetShown(const ObjectRef& object, bool shown) {
  if (GameObject* o = object.Get()) o->SetActive(shown);
}

bool IsShown(const ObjectRef& object) {
  const GameObject* o = object.Get();
  return o && o->ActiveInHierarchy();
}

std::string_view WithoutQueryOrFragment(std::string_view address) {
  return address.substr(0, address.find_first_of("?#"));
}

}  // namespace

std::string FriendsRoom::InviteLink(std::string_view page, std::string_view server, std::string_view code) {
  if (!page.empty()) return std::string(WithoutQueryOrFragment(page)) + "?room=" + std::string(code);
  std::string web(server);
  if (web.starts_with("ws://")) web = "http://" + web.substr(5);
  if (web.starts_with("wss://")) web = "https://" + web.substr(6);
  while (!web.empty() && web.back() == '/') web.pop_back();
  return web + "/?room=" + std::string(code);
}

std::string FriendsRoom::SeatLine(const online::SeatInfo& seat, bool mine) {
  if (seat.name.empty()) return "Free seat";
  if (seat.computer) return seat.name + " (computer)";
  return mine ? seat.name + " (you)" : seat.name;
}

online::OnlineSession* FriendsRoom::Session() const {
  const OnlineMatch* match = online.Get();
  return match ? match->session : nullptr;
}

void FriendsRoom::OnFirstFrame() {
  if (CodeField) {
    CodeField->maxLength = rooms::CodeLength;
    CodeField->filter = [](std::string_view typed) { return rooms::CodeLettersOf(typed); };
  }
  if (StartCode.empty() || !Session()) return;
  if (GameObject* button = FriendsButton.Get()) GetScene().Ui().PressControl(*button);
}

void FriendsRoom::Open() {
  inRoom_ = false;
  started_ = false;
  ShowPage(false);
  Say("");
  SetShown(Panel, true);
  if (TextInput* field = CodeField.Get()) {
    field->SetValue(StartCode);
    GetScene().Ui().Focus(field->Object());
  }
  StartCode.clear();
}

void FriendsRoom::MakeRoom() {
  Tap();
  online::OnlineSession* session = Session();
  if (!session) return;
  const PreferenceStore& store = *Device().prefs;
  const auto level = static_cast<policies::Level>(prefs::StoredOpponents(store));
  session->Create(prefs::StoredName(store), std::string(policies::LevelKey(level)));
  online->SeatAsked();
  Say("Making a room...");
}

void FriendsRoom::JoinRoom() {
  Tap();
  const std::string code = CodeField ? CodeField->Value() : std::string();
  if (!rooms::IsRoomCode(code) || !online) {
    Say(BadCodeWords);
    return;
  }
  Say("Looking for room " + code + "...");
  Ref<FriendsRoom> self(this);
  online->AskServer([self, code](bool answered) {
    if (FriendsRoom* room = self.Get()) room->JoinAnswered(answered, code);
  }, code);
}

void FriendsRoom::JoinAnswered(bool answered, const std::string& code) {
  online::OnlineSession* session = Session();
  if (!answered || !session) {
    Say(NoAnswerWords);
    return;
  }
  session->Join(code, prefs::StoredName(*Device().prefs));
  online->SeatAsked();
}

void FriendsRoom::StartRoomMatch() {
  Tap();
  if (online::OnlineSession* session = Session()) session->Start();
  Say("Starting...");
}

void FriendsRoom::ShareInvite() {
  const online::OnlineSession* session = Session();
  const auto ticket = session ? session->Ticket() : std::nullopt;
  ShareAndRate* sharer = share.Get();
  if (!ticket || !sharer || !online) return;
  sharer->ShareText(InviteLink(PageAddress, online->server, ticket->room));
}

void FriendsRoom::Close() {
  Tap();
  if (OnlineMatch* match = online.Get()) {
    match->GiveUpSeat();
    if (match->session && inRoom_) match->session->Leave();
  }
  inRoom_ = false;
  SetShown(Panel, false);
}

void FriendsRoom::OnFrame() {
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
  if (const std::string refusal = session->TakeRefusal(); !refusal.empty()) Say(refusal);
  if (inRoom_ && session->Link() == online::LinkState::Failed) Say(LostWords);
  const auto ticket = session->Ticket();
  // A ticket this menu did not ask for is an earlier match's.
  if (!ticket || !online->SeatAskedFor()) return;
  ShowRoom(*ticket);
  if (online->Seated() && !started_ && StartTable) {
    started_ = true;
    StartTable();
  }
}

void FriendsRoom::ShowRoom(const online::SeatTicket& ticket) {
  if (!inRoom_) Say("");
  inRoom_ = true;
  ShowPage(true);
  if (Text* code = CodeText.Get()) code->text = ticket.room;
  if (Text* link = LinkText.Get()) link->text = InviteLink(PageAddress, online->server, ticket.room);
  const auto& seats = Session()->Seats();
  for (std::size_t s = 0; s < SeatLines.size() && s < seats.size(); ++s) {
    if (Text* line = SeatLines[s].Get()) line->text = SeatLine(seats[s], s == ticket.seat);
  }
  SetShown(StartButton, ticket.host && Session()->Stage() == online::RoomStage::Lobby);
  if (!ticket.host && Message && Message->text.empty()) Say("The room's maker starts the match");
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
