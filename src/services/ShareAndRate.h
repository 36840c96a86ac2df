// SPDX-License-Identifier: MIT
#pragma once
// The share and rate buttons: the store link goes to the platform's share sheet
// with the game's title as subject, and the rate button opens the store page.
// Where the platform shows nothing itself (a copied link, a browser that would
// not start), a short note tells the player what happened.
#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Sequence.h"
#include "platform/ui/Text.h"
#include "services/AndroidBridge.h"
#include "services/GameSettings.h"

namespace tt {

class ShareAndRate : public ComponentOf<ShareAndRate> {
 public:
  inline static const std::string ChooserTitle = "Share Via";
  inline static const std::string RateFailed = "Could not open the store page";
  static constexpr double NoteSeconds = 2.5;

  // How the share reaches the platform.
  std::shared_ptr<AndroidBridge> Bridge;
  // The short note for the player, and the box shown while it stands.
  ObjectRef NoteBox;
  Ref<Text> Note;

  void UseSettings(const GameSettings& settings);
  void OnAndroidTextSharingClick();
  void OniOSTextSharingClick() {}
  // Hands a text of the game's own (a room's invite) to the share sheet, as
  // the share button hands it the store link.
  void ShareText(const std::string& text);
  void RateUs();
  void ShowNote(const std::string& text);

 private:
  Sequence ShareAndroidText(std::string text);
  Sequence HideNote(int shown);

  std::string subject = GameSettings{}.ShareSubject;
  std::string body = GameSettings{}.StorePageLink;
  int notesShown_ = 0;
};

}  // namespace tt
