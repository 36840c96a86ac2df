// SPDX-License-Identifier: MIT
#pragma once
// The menu's buttons and dialogs, the back key, the audio switches, names, the
// records view and the bid slider's display.
#include <functional>
#include <string>
#include <vector>

#include "menus/MenuParts.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace tt {

class PreferenceStore;
class SoundSource;

class UIScript : public ComponentOf<UIScript> {
 public:
  Ref<Text> BidValue;
  Ref<Slider> BidSlider;
  // The menu's exit dialog and the table's leave dialog.
  ObjectRef Warning;
  ObjectRef BackWarning;
  // Child 0 carries the record text.
  ObjectRef RecordPanel;
  // Clips "SettingAnimOpen" and "SettingAnimClose".
  ObjectRef SettingsPanel;
  // The card-back panel; its default clip opens it.
  ObjectRef ShoppingPanel;
  bool IsMultiplayer = false;
  // Four name labels in seat order for the second play mode.
  ObjectRef MultiplayerNames;
  Picture MusicOn;
  Picture MusicOff;
  Picture SoundOn;
  Picture SoundOff;
  Ref<Image> MusicButton;
  Ref<Image> SoundButton;
  // The Settings button that chooses the computer seats' level, and the
  // table's line that shows it.
  Ref<Text> OpponentsLabel;
  Ref<Text> TableLevel;
  // Entries 0 to 3 are closed together and tested together.
  std::vector<ObjectRef> DialogueBoxes;
  // The seats' name labels on the table, in seat order.
  std::vector<Ref<Text>> ScreenNames;
  // 0 tap, 1 second click, 3 credits; 2 is not played.
  std::vector<SoundClip> ButtonSounds;
  // The computer seats' names in the second play mode.
  std::vector<std::string> PlayerNames;
  bool ShowingCredits = false;
  float SliderVal = 0;
  bool ShowingSettingOptions = false;
  bool ShowingRecord = false;
  // The computer seats' names of a resumed match, in place of a new draw.
  std::vector<std::string> ResumedNames;
  // The round engine, the menu page, the panels and the interface sound
  // source, handed over by the scene.
  MenuParts parts;
  // Called when the player leaves a match through the leave dialog.
  std::function<void()> MatchLeft;

  static constexpr double CreditsSeconds = 2;
  static constexpr double LeaveSeconds = 0.5;

  bool AllDialogueClosed() const;
  void DisableAllPanelsFirst();
  void ExitButton();
  void ExitGame();
  void HideWarning();
  void PlayTap();
  void GoingBackWarning();
  void BackToMainScreen();
  void CreditSwitch();
  void ShowShop();
  void HideShop();
  void SettingOptions();
  void MusicSwitch();
  void SFXSwitch();
  // Easy, Normal, Hard and round again, stored at once.
  void OpponentsSwitch();
  void SetNames();
  void ShowRecord();
  void SliderValue();
  void SliderValueUpdate();

  // Plays entry index of ButtonSounds on the interface sound source.
  void PlayButtonSound(int index);
  // The interface sound source: the one on "Bot1".
  SoundSource* InterfaceSource() const;

  // The record text as the records view shows it.
  static std::string RecordText(int matchesWon, int matchesLose, int roundsWon, int roundsLose);
  // A line for each level at which a match was played to the end: "Hard: 2 of 5 won".
  static std::string LevelLines(const PreferenceStore& store);

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  std::string OnlineName(std::size_t seat);
  Sequence WaitToLoadScene();
  Sequence HideCredits();
  void BackKey();
  void SnapSlider();
  void RestoreMusic();
  void RestoreSound();
  void ShowOpponents();
  SoundSource* MusicSource() const;
  void SetEngineEnabled(bool enabled);
};

}  // namespace tt
