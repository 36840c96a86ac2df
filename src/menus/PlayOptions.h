// SPDX-License-Identifier: MIT
#pragma once
// The settings that change how the table looks, sounds and plays: a deck in
// four colours, large corner indices, the pace of play, and the table spoken. Each button
// shows its setting in its caption and flips it when pressed; the choice is
// stored at once.
#include <functional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Text.h"

namespace tt {

class PlayOptions : public ComponentOf<PlayOptions> {
 public:
  // The captions of the three buttons.
  Ref<Text> FourColourCaption;
  Ref<Text> LargeIndexCaption;
  Ref<Text> PaceCaption;
  Ref<Text> SpeechCaption;
  // Paints the card faces again in the look now stored.
  std::function<void()> DeckChanged;

  void FourColourSwitch();
  void LargeIndexSwitch();
  void PaceSwitch();
  void SpeechSwitch();

  static std::string FourColourText(bool on);
  static std::string LargeIndexText(bool on);
  static std::string PaceText(bool fast);
  static std::string SpeechText(bool on);

 protected:
  void OnCreate() override;

 private:
  void ShowChoices();
  void FlipDeckSwitch(std::string_view key);
  void FlipSwitch(std::string_view key);
  void PlayTap();
};

}  // namespace tt
