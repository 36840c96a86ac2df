/*
 * Links the menu to a game server through a session that may be absent. A connection check opens
 * the link and reports through a callback; a seat is then asked for, and Seated tells when the
 * table may open. If no seat comes, SayNoSeat withdraws the request and shows the reason in the
 * menu's error text, which the next check sets back to its connection words. The session is polled
 * each frame, and the seats are turned so that the player's own comes first.
 */
#include "menus/OnlinePlay.h"

#include "platform/Animation.h"
#include "platform/GameObject.h"
#include "platform/Services.h"
#include "platform/Text.h"
#include "prefs/Preferences.h"

namespace tt {

void OnlinePlay::OnFirstFrame() {
  // Kept before any refusal replaces it, so AskServer can put the scene's own wording back.
  if (const Text* text = ErrorText ? ErrorText->GetComponent<Text>() : nullptr) connectionWords_ = text->text;
}

void OnlinePlay::OnFrame() {
  if (session) session->Poll();
}

void OnlinePlay::AskServer(std::function<void(bool answered)> done) {
  // The words of an earlier refusal must not stand in for the connection's.
  SetErrorWords(connectionWords_);
  if (!session) {
    // With no session, or with the link already open, done runs inside this call, before AskServer
    // returns; otherwise it runs later from the sequence.
    done(false);
    return;
  }
  if (session->Link() == online::LinkState::Open) {
    done(true);
    return;
  }
  session->Connect(server);
  // Each check carries its own number: if a second press makes checks_ 2, the sequence holding 1
  // ends without calling its done.
  StartSequence(WaitForAnswer(std::move(done), ++checks_));
}

Sequence OnlinePlay::WaitForAnswer(std::function<void(bool)> done, int check) {
  // The deadline is fixed once, at the start, so waiting frames do not extend it.
  const double until = GetScene().Now() + AnswerSeconds;
  while (!LinkSettled() && GetScene().Now() < until) co_await NextFrame();
  if (check != checks_) co_return;
  // A timeout and a failure give the same answer: anything but an open link is false.
  done(session->Link() == online::LinkState::Open);
}

bool OnlinePlay::LinkSettled() const {
  const online::LinkState link = session->Link();
  return link == online::LinkState::Open || link == online::LinkState::Failed;
}

void OnlinePlay::SeekSeat() {
  if (!session) return;
  const PreferenceStore& store = *Device().prefs;
  session->Quick(prefs::StoredName(store), online::LevelName(prefs::StoredOpponents(store)));
  asked_ = true;
}

void OnlinePlay::GiveUpSeat() { asked_ = false; }

bool OnlinePlay::Seated() const {
  // The ask is part of the test, so a match the session still holds after GiveUpSeat does not
  // count.
  return asked_ && session && session->Stage() == online::RoomStage::Playing && session->Ticket().has_value();
}

// A seat the server finds later would be played for an absent player.
void OnlinePlay::SayNoSeat() {
  asked_ = false;
  // The server's own reason, when it gave one, says more than ours.
  const std::string why = session ? session->TakeRefusal() : std::string();
  if (session) session->Leave();
  SetErrorWords(why.empty() ? NoSeatWords : why);
  if (GameObject* error = ErrorText.Get()) {
    if (auto* text = error->GetComponent<Text>()) text->SetEnabled(true);
    if (auto* anim = error->GetComponent<Animation>()) anim->PlayDefault();
  }
}

void OnlinePlay::SetErrorWords(const std::string& words) {
  // Empty words leave the present text alone, so a scene without a stored wording does not blank
  // the error.
  if (Text* text = ErrorText ? ErrorText->GetComponent<Text>() : nullptr; text && !words.empty()) text->text = words;
}

std::array<online::SeatInfo, 4> OnlinePlay::TurnedSeats(const std::array<online::SeatInfo, model::Seats>& seats,
                                                         model::Seat mine) {
  std::array<online::SeatInfo, 4> turned;
  // Counts on from the player's seat and wraps round: with mine 2 the order is 2, 3, 0, 1.
  for (std::size_t k = 0; k < turned.size(); ++k) turned[k] = seats[(static_cast<std::size_t>(mine) + k) % seats.size()];
  return turned;
}

std::array<std::string, 4> OnlinePlay::TableNames() const {
  std::array<std::string, 4> names;
  // Without a ticket the player's seat is unknown, so four empty names are returned.
  if (!session || !session->Ticket()) return names;
  const auto turned = TurnedSeats(session->Seats(), session->Ticket()->seat);
  for (std::size_t k = 0; k < names.size(); ++k) names[k] = turned[k].name;
  return names;
}

}  // namespace tt
