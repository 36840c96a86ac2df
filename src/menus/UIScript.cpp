// SPDX-License-Identifier: MIT
#include "menus/UIScript.h"

#include <array>
#include <cmath>
#include <string_view>

#include "names/SceneNames.h"
#include "names/SeatNames.h"
#include "platform/compat/CharConv.h"
#include "platform/devices/Services.h"
#include "platform/scene/Animation.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SoundSource.h"
#include "policies/Level.h"
#include "prefs/PrefKeys.h"
#include "prefs/Preferences.h"
#include "round/GameController.h"
#include "services/Loadads.h"

namespace tt {
namespace {

// Runs the menu's buttons, dialogs, switches and bid slider. OnCreate carries the stored settings
// into the sound sources, pictures and labels; from then on the button handlers change and show
// the state, while OnFrame watches for the back key and the end of a touch. The panel flags and
// DialogueBoxes together tell whether a dialog is open, so DisableAllPanelsFirst resets both
// before another one opens. Scene references are looked up at each use, and an empty one is
// skipped.
std::string Shortest(float value) {
  std::array<char, 32> buffer{};
  auto [end, error] = ToChars(buffer.data(), buffer.data() + buffer.size(), value);
  return error == std::errc() ? std::string(buffer.data(), end) : std::string();
}


// A clip can only run on a shown object; a closing clip hides it again at its end.
void PlayClip(GameObject* object, std::string_view clip) {
  if (!object) return;
  object->SetActive(true);
  if (auto* animation = object->GetComponent<Animation>()) animation->Play(clip);
}

void SetText(GameObject* object, const std::string& text) {
  if (!object) return;
  if (auto* t = object->GetComponent<Text>()) t->text = text;
}

void SetText(const std::vector<Ref<Text>>& texts, std::size_t index, const std::string& text) {
  if (index >= texts.size()) return;
  if (Text* t = texts[index].Get()) t->text = text;
}

GameObject* ChildOf(const ObjectRef& parent, int index) {
  GameObject* p = parent.Get();
  // The count is checked first, so a parent with too few children gives null, which SetText takes
  // as nothing to write.
  return p && index < p->ChildCount() ? &p->Child(index) : nullptr;
}

void Show(const ObjectRef& object, bool shown) {
  if (GameObject* o = object.Get()) o->SetActive(shown);
}

bool Shown(const ObjectRef& object) {
  const GameObject* o = object.Get();
  // The whole chain of parents counts: a box left active under a hidden page is not on screen.
  return o && o->ActiveInHierarchy();
}

}  // namespace

void UIScript::OnCreate() {
  prefs::ApplyRecordDefaults(*Device().prefs);
  RestoreMusic();
  RestoreSound();
  ShowOpponents();
}

namespace {
// Must match policies::Level, since the numbers 0 to 2 are cast straight to it.
constexpr int Levels = 3;
std::string_view LevelName(int level) { return policies::LevelName(static_cast<policies::Level>(level)); }
}  // namespace

void UIScript::ShowOpponents() {
  const std::string_view level = LevelName(prefs::StoredOpponents(*Device().prefs));
  if (Text* label = OpponentsLabel.Get()) label->text = "Opponents: " + std::string(level);
  if (Text* line = TableLevel.Get()) line->text = "Opponents: " + std::string(level);
}

void UIScript::OpponentsSwitch() {
  PlayTap();
  PreferenceStore& store = *Device().prefs;
  // Goes 0, 1, 2 and round again: (2 + 1) % 3 = 0.
  store.SetInt(prefs::Opponents, (prefs::StoredOpponents(store) + 1) % Levels);
  ShowOpponents();
}

std::string UIScript::LevelLines(const PreferenceStore& store) {
  std::string lines;
  for (int level = 0; level < Levels; ++level) {
    const prefs::LevelRecordKeys keys = prefs::LevelRecord(level);
    const int played = prefs::Counter(store, keys.played);
    // A level with nothing played gets no line. The others begin with their own line break, so the
    // result can follow RecordText, which ends without one.
    if (played == 0) continue;
    lines += "\n" + std::string(LevelName(level)) + ": " + std::to_string(prefs::Counter(store, keys.won)) + " of " +
             std::to_string(played) + " won";
  }
  return lines;
}

// A value the game never writes reads as the switch's default and is put
// right, so the switch always shows what is heard.
static bool StoredSwitchOn(PreferenceStore& store, std::string_view key) {
  const bool on = prefs::SwitchOn(store, key);
  const std::string_view stored = on ? prefs::True : prefs::False;
  if (store.GetString(key) != stored) store.SetString(key, stored);
  return on;
}

void UIScript::RestoreMusic() {
  const bool on = StoredSwitchOn(*Device().prefs, prefs::Music);
  // Only the off setting touches the source; when on, it stays as the scene set it up.
  if (!on) {
    if (SoundSource* music = MusicSource()) music->SetEnabled(false);
  }
  if (Image* button = MusicButton.Get()) button->picture = on ? MusicOn : MusicOff;
}

void UIScript::RestoreSound() {
  const bool on = StoredSwitchOn(*Device().prefs, prefs::Sound);
  if (!on) {
    if (SoundSource* source = InterfaceSource()) source->SetEnabled(false);
  }
  if (Image* button = SoundButton.Get()) button->picture = on ? SoundOn : SoundOff;
}

void UIScript::OnFrame() {
  BackKey();
  SnapSlider();
}

void UIScript::BackKey() {
  if (!GetScene().Input().backPressed) return;
  // An advert on screen takes the back key for itself.
  if (Device().ads->Showing()) return;
  // The key offers to quit only from the bare menu page; with a dialog or the friends' panel open
  // it does nothing here.
  if (!Shown(parts.menuPage) || !AllDialogueClosed() || Shown(parts.friendsPanel)) return;
  Loadads::GameOver();
  Show(Warning, true);
}

void UIScript::SnapSlider() {
  // Waits for the finger to lift, so the slider moves freely during the drag.
  if (!GetScene().Input().touchEnded || !Shown(parts.bidPanel)) return;
  const float whole = std::trunc(SliderVal);
  Device().log->Write(Shortest(whole) + " " + Shortest(whole + 0.5f));
  // Rounds to the nearest whole number, a half going down: 3.5 gives 3 and 3.6 gives 4. As trunc
  // cuts towards zero, this holds for values from 0 up. SliderVal is the copy last taken by
  // SliderValue, not a fresh reading.
  if (Slider* slider = BidSlider.Get()) slider->SetValue(SliderVal > whole + 0.5f ? whole + 1 : whole);
}

bool UIScript::AllDialogueClosed() const {
  if (ShowingSettingOptions || ShowingRecord) return false;
  // A list shorter than four is allowed; entries after the fourth do not hold up the back key.
  for (std::size_t i = 0; i < 4 && i < DialogueBoxes.size(); ++i) {
    const GameObject* box = DialogueBoxes[i].Get();
    if (box && box->ActiveInHierarchy()) return false;
  }
  return true;
}

void UIScript::DisableAllPanelsFirst() {
  // The flags must fall with the boxes: one left true would make the next press of SettingOptions
  // or ShowRecord close its panel instead of opening it.
  ShowingSettingOptions = false;
  ShowingRecord = false;
  for (std::size_t i = 0; i < 4 && i < DialogueBoxes.size(); ++i) Show(DialogueBoxes[i], false);
}

void UIScript::ExitButton() {
  DisableAllPanelsFirst();
  Show(Warning, true);
  PlayButtonSound(1);
}

void UIScript::ExitGame() {
  PlayButtonSound(0);
  Device().app->Quit();
}

void UIScript::HideWarning() {
  // Finds the dialog from the pressed control by going up two parents, button to box to dialog, so
  // one handler serves several dialogs. A button placed at another depth would hide the wrong
  // object.
  if (GameObject* pressed = GetScene().SelectedControl()) {
    GameObject* box = pressed->Parent();
    if (GameObject* dialog = box ? box->Parent() : nullptr) dialog->SetActive(false);
  }
  // Undoes the stop made by GoingBackWarning; where no engine is active it changes nothing.
  SetEngineEnabled(true);
  PlayButtonSound(0);
}

void UIScript::SetEngineEnabled(bool enabled) {
  GameController* engine = parts.engine.Get();
  // An engine on a hidden object keeps the enabled state it had.
  if (engine && engine->Object().ActiveInHierarchy()) engine->SetEnabled(enabled);
}

void UIScript::PlayTap() { PlayButtonSound(0); }

void UIScript::GoingBackWarning() {
  // The engine stays stopped until HideWarning starts it again; leaving through BackToMainScreen
  // reloads the scene instead.
  SetEngineEnabled(false);
  PlayButtonSound(1);
  Show(BackWarning, true);
}

void UIScript::BackToMainScreen() {
  // Told first, while the match's scene still stands; the reload comes only after LeaveSeconds.
  if (MatchLeft) MatchLeft();
  Loadads::GameOver();
  PlayButtonSound(0);
  StartSequence(WaitToLoadScene());
}

Sequence UIScript::WaitToLoadScene() {
  // Half a second in which the click can still sound before the scene goes.
  co_await WaitSeconds(LeaveSeconds);
  GetScene().RequestReload();
}

void UIScript::CreditSwitch() {
  // While the credits are up a press only makes its sound, so a second HideCredits is not started
  // beside the first. The flag falls when the closing clip starts.
  if (!ShowingCredits) {
    PlayClip(parts.creditsPanel.Get(), clips::ShowCreditsAnim);
    ShowingCredits = true;
    StartSequence(HideCredits());
  }
  PlayButtonSound(3);
}

Sequence UIScript::HideCredits() {
  co_await WaitSeconds(CreditsSeconds);
  PlayClip(parts.creditsPanel.Get(), clips::HideCreditsAnim);
  ShowingCredits = false;
}

void UIScript::ShowShop() {
  DisableAllPanelsFirst();
  PlayTap();
  if (GameObject* shop = ShoppingPanel.Get()) {
    shop->SetActive(true);
    if (auto* animation = shop->GetComponent<Animation>()) animation->PlayDefault();
  }
}

void UIScript::HideShop() {
  PlayButtonSound(0);
  Show(ShoppingPanel, false);
}

void UIScript::SettingOptions() {
  if (ShowingSettingOptions) {
    PlayClip(SettingsPanel.Get(), clips::SettingAnimClose);
    ShowingSettingOptions = false;
  } else {
    // Comes before the flag is set, because it clears that flag along with the others.
    DisableAllPanelsFirst();
    PlayClip(SettingsPanel.Get(), clips::SettingAnimOpen);
    ShowingSettingOptions = true;
  }
  PlayButtonSound(0);
}

void UIScript::MusicSwitch() {
  PreferenceStore& store = *Device().prefs;
  SoundSource* music = MusicSource();
  Image* button = MusicButton.Get();
  // Goes by the source's state, not the stored text. Without a source each press takes the other
  // branch and stores the music as on.
  if (music && music->Enabled()) {
    if (button) button->picture = MusicOff;
    music->SetEnabled(false);
    store.SetString(prefs::Music, prefs::False);
  } else {
    if (button) button->picture = MusicOn;
    if (music) {
      music->SetEnabled(true);
      // A source that starts itself on enabling must not be started twice.
      if (!music->playOnEnable) music->Play();
    }
    store.SetString(prefs::Music, prefs::True);
  }
  PlayTap();
}

void UIScript::SFXSwitch() {
  PreferenceStore& store = *Device().prefs;
  SoundSource* source = InterfaceSource();
  Image* button = SoundButton.Get();
  // Read before the source is switched, as the stored value and the picture below depend on the
  // old state. A missing source counts as off.
  const bool wasOn = source && source->Enabled();
  if (source) source->SetEnabled(!wasOn);
  store.SetString(prefs::Sound, wasOn ? prefs::False : prefs::True);
  if (button) button->picture = wasOn ? SoundOff : SoundOn;
  // Comes last, so the tap goes to a source already in its new state.
  PlayTap();
}

void UIScript::SetNames() {
  const std::string user = prefs::StoredName(*Device().prefs);
  SetText(ScreenNames, 0, user);
  SetText(ChildOf(MultiplayerNames, 0), user);
  for (int k = 1; k <= 3; ++k) {
    const std::size_t seat = static_cast<std::size_t>(k);
    // Online names need three resumed names or a list to draw from. Failing that, the standard
    // seat names go on the table and children 1 to 3 of MultiplayerNames keep their text.
    if (IsMultiplayer && (ResumedNames.size() == 3 || !PlayerNames.empty())) {
      // Fetched once for both labels, since a second draw could give a different name.
      const std::string name = OnlineName(seat);
      SetText(ChildOf(MultiplayerNames, k), name);
      SetText(ScreenNames, seat, name);
    } else {
      SetText(ScreenNames, seat, std::string(seats::BySeatNumber[seat]));
    }
  }
}

// A resumed match keeps the names its seats were given.
std::string UIScript::OnlineName(std::size_t seat) {
  // Seats 1 to 3 take entries 0 to 2, as the player's own seat 0 has none. Any other number of
  // names is ignored.
  if (ResumedNames.size() == 3) return ResumedNames[seat - 1];
  // Needs a non-empty list, which SetNames has checked before calling.
  return PlayerNames[static_cast<std::size_t>(Device().random->Range(0, static_cast<int>(PlayerNames.size())))];
}

std::string UIScript::RecordText(int matchesWon, int matchesLose, int roundsWon, int roundsLose) {
  return "Matches Won : " + std::to_string(matchesWon) + "\nMatches Lose : " + std::to_string(matchesLose) +
         "\nRounds Won  : " + std::to_string(roundsWon) + "\nRounds Lose  : " + std::to_string(roundsLose);
}

void UIScript::ShowRecord() {
  if (ShowingRecord) {
    // A second press closes the view and returns before the other dialogs or the counters are
    // touched.
    ShowingRecord = false;
    Show(RecordPanel, false);
    return;
  }
  DisableAllPanelsFirst();
  // Set after DisableAllPanelsFirst, which would clear it; the panel is shown after it too, in
  // case it is one of the boxes closed there.
  ShowingRecord = true;
  Show(RecordPanel, true);
  const PreferenceStore& store = *Device().prefs;
  // Read from the store at each opening, so matches counted since the last look are included.
  SetText(ChildOf(RecordPanel, 0),
          RecordText(prefs::Counter(store, prefs::MatchesWon), prefs::Counter(store, prefs::MatchesLose),
                     prefs::Counter(store, prefs::RoundsWon), prefs::Counter(store, prefs::RoundsLose)) +
              LevelLines(store));
}

void UIScript::SliderValue() {
  // Kept for SnapSlider, which works on this copy once the touch has ended.
  if (Slider* slider = BidSlider.Get()) SliderVal = slider->Value();
}

void UIScript::SliderValueUpdate() {
  const Slider* slider = BidSlider.Get();
  if (Text* text = BidValue.Get(); text && slider) text->text = Shortest(slider->Value());
}

void UIScript::PlayButtonSound(int index) {
  SoundSource* source = InterfaceSource();
  // An index outside the list plays nothing, so a scene with fewer sounds still has working
  // buttons.
  if (!source || index < 0 || static_cast<std::size_t>(index) >= ButtonSounds.size()) return;
  source->PlayClip(ButtonSounds[static_cast<std::size_t>(index)]);
}

SoundSource* UIScript::InterfaceSource() const {
  return parts.interfaceSource.Get();
}

// Music plays from the menu's own object, while the button sounds use the source handed over in
// parts.
SoundSource* UIScript::MusicSource() const { return Object().GetComponent<SoundSource>(); }

}  // namespace tt
