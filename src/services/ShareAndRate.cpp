// SPDX-License-Identifier: MIT
#include "services/ShareAndRate.h"

#include "platform/devices/Services.h"
#include "platform/scene/GameObject.h"

namespace tt {

void ShareAndRate::UseSettings(const GameSettings& settings) {
  subject = settings.ShareSubject;
  body = settings.StorePageLink;
}

void ShareAndRate::OnAndroidTextSharingClick() { StartSequence(ShareAndroidText(body)); }

void ShareAndRate::ShareText(const std::string& text) { StartSequence(ShareAndroidText(text)); }

Sequence ShareAndRate::ShareAndroidText(std::string text) {
  co_await EndOfFrame();
  // Held by the sequence, so a bridge replaced meanwhile stays alive to the end.
  std::shared_ptr<AndroidBridge> bridge = Bridge;
  if (!bridge) co_return;
  const BridgeRef intentClass = bridge->FindClass(android::IntentClass);
  const BridgeRef intent = bridge->New(intentClass);
  bridge->Call(intent, "setAction", {bridge->GetStatic(intentClass, "ACTION_SEND")});
  bridge->Call(intent, "setType", {std::string("text/plain")});
  bridge->Call(intent, "putExtra", {bridge->GetStatic(intentClass, "EXTRA_SUBJECT"), subject});
  bridge->Call(intent, "putExtra", {bridge->GetStatic(intentClass, "EXTRA_TEXT"), text});
  const BridgeValue activity =
      bridge->GetStatic(bridge->FindClass(android::PlayerActivityClass), "currentActivity");
  const BridgeValue chooser = bridge->CallStatic(intentClass, "createChooser", {intent, ChooserTitle});
  const BridgeValue result = bridge->Call(std::get<BridgeRef>(activity), "startActivity", {chooser});
  if (const auto* note = std::get_if<std::string>(&result)) ShowNote(*note);
}

void ShareAndRate::RateUs() {
  // SDL_OpenURL and its like cannot tell a failure, so the opener reports it.
  if (!Device().web->Open(body)) ShowNote(RateFailed);
}

void ShareAndRate::ShowNote(const std::string& text) {
  GameObject* box = NoteBox.Get();
  if (!box) return;
  if (Text* note = Note.Get()) note->text = text;
  box->SetActive(true);
  StartSequence(HideNote(++notesShown_));
}

Sequence ShareAndRate::HideNote(int shown) {
  co_await WaitSeconds(NoteSeconds);
  // A later note keeps the stage for its own full time.
  if (shown != notesShown_) co_return;
  if (GameObject* box = NoteBox.Get()) box->SetActive(false);
}

}  // namespace tt
