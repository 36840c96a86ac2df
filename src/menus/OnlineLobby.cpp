// SPDX-License-Identifier: MIT
#include "menus/OnlineLobby.h"

#include "platform/devices/Services.h"
#include "platform/scene/Animation.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "prefs/Preferences.h"

namespace tt {

void OnlineLobby::OnFirstFrame() {
  if (const Text* text = ErrorText ? ErrorText->GetComponent<Text>() : nullptr) connectionWords_ = text->text;
}

void OnlineLobby::AskServer(std::function<void(bool answered)> done) {
  // The words of an earlier refusal must not stand in for the connection's.
  SetErrorWords(connectionWords_);
  online::OnlineSession* session = Session();
  if (!session) {
    done(false);
    return;
  }
  if (session->Link() == online::LinkState::Open) {
    done(true);
    return;
  }
  if (session->Link() != online::LinkState::Connecting) session->Connect(session->Url());
  StartSequence(WaitForAnswer(std::move(done), ++checks_));
}

Sequence OnlineLobby::WaitForAnswer(std::function<void(bool)> done, int check) {
  const double until = GetScene().Now() + AnswerSeconds;
  while (!LinkSettled() && GetScene().Now() < until) co_await NextFrame();
  if (check != checks_) co_return;
  const online::OnlineSession* session = Session();
  done(session && session->Link() == online::LinkState::Open);
}

bool OnlineLobby::LinkSettled() const {
  const online::OnlineSession* session = Session();
  const online::LinkState link = session ? session->Link() : online::LinkState::Failed;
  return link == online::LinkState::Open || link == online::LinkState::Failed;
}

void OnlineLobby::SeekSeat() {
  online::OnlineSession* session = Session();
  if (!session) return;
  const PreferenceStore& store = *Device().prefs;
  session->Quick(prefs::StoredName(store), online::LevelName(prefs::StoredOpponents(store)));
  asked_ = true;
}

void OnlineLobby::GiveUpSeat() { asked_ = false; }

// A seat kept from an earlier start and taken back counts as much as one
// asked for now.
bool OnlineLobby::Seated() const {
  const online::OnlineSession* session = Session();
  return session && session->Stage() == online::RoomStage::Playing && session->Ticket().has_value();
}

// A seat the server finds later would be played for an absent player.
void OnlineLobby::SayNoSeat() {
  asked_ = false;
  online::OnlineSession* session = Session();
  // The server's own reason, when it gave one, says more than ours.
  const std::string why = session ? session->TakeRefusal() : std::string();
  if (session) session->Leave();
  SetErrorWords(why.empty() ? NoSeatWords : why);
  if (GameObject* error = ErrorText.Get()) {
    if (auto* text = error->GetComponent<Text>()) text->SetEnabled(true);
    if (auto* anim = error->GetComponent<Animation>()) anim->PlayDefault();
  }
}

void OnlineLobby::SetErrorWords(const std::string& words) {
  if (Text* text = ErrorText ? ErrorText->GetComponent<Text>() : nullptr; text && !words.empty()) text->text = words;
}

}  // namespace tt
