// SPDX-License-Identifier: MIT
#include "menus/PlayOptions.h"

#include "menus/UIScript.h"
#include "names/SeatNames.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "prefs/Pace.h"
#include "prefs/PrefKeys.h"
#include "prefs/Preferences.h"

namespace tt {

namespace {

// Flips stored settings and repaints their captions. A press reads the setting, writes the
// opposite and runs ShowChoices, which reads all four settings again, so a caption tells what is
// stored and not what was pressed. The two deck switches then call DeckChanged, after the write,
// so that a repaint finds the new value.
void Caption(const Ref<Text>& caption, std::string text) {
  if (Text* t = caption.Get()) t->text = std::move(text);
}

std::string OnOff(bool on) { return on ? "On" : "Off"; }

}  // namespace

std::string PlayOptions::FourColourText(bool on) { return "Four colours: " + OnOff(on); }
std::string PlayOptions::LargeIndexText(bool on) { return "Large index: " + OnOff(on); }
std::string PlayOptions::PaceText(bool fast) { return std::string("Pace: ") + (fast ? "Fast" : "Normal"); }
std::string PlayOptions::SpeechText(bool on) { return "Speak: " + OnOff(on); }

void PlayOptions::OnCreate() { ShowChoices(); }

void PlayOptions::ShowChoices() {
  const PreferenceStore& store = *Device().prefs;
  Caption(FourColourCaption, FourColourText(prefs::SwitchOn(store, prefs::FourColourDeck)));
  Caption(LargeIndexCaption, LargeIndexText(prefs::SwitchOn(store, prefs::LargeIndex)));
  Caption(PaceCaption, PaceText(prefs::StoredPace(store) == prefs::PlayPace::Fast));
  Caption(SpeechCaption, SpeechText(prefs::SwitchOn(store, prefs::Speech)));
}

void PlayOptions::FourColourSwitch() { FlipDeckSwitch(prefs::FourColourDeck); }

void PlayOptions::LargeIndexSwitch() { FlipDeckSwitch(prefs::LargeIndex); }

void PlayOptions::FlipDeckSwitch(std::string_view key) {
  FlipSwitch(key);
  // May be unset, in which case the choice is stored and takes no further step here.
  if (DeckChanged) DeckChanged();
}

void PlayOptions::SpeechSwitch() { FlipSwitch(prefs::Speech); }

void PlayOptions::FlipSwitch(std::string_view key) {
  PreferenceStore& store = *Device().prefs;
  // Flips the value SwitchOn reads, the same one the caption showed, and not the raw stored text.
  store.SetString(key, prefs::SwitchOn(store, key) ? prefs::False : prefs::True);
  ShowChoices();
  PlayTap();
}

void PlayOptions::PaceSwitch() {
  PreferenceStore& store = *Device().prefs;
  const bool fast = prefs::StoredPace(store) == prefs::PlayPace::Fast;
  // The enum's number is what is kept, so renumbering PlayPace would change the meaning of
  // settings already saved.
  store.SetInt(prefs::Pace, static_cast<int>(fast ? prefs::PlayPace::Normal : prefs::PlayPace::Fast));
  ShowChoices();
  PlayTap();
}

void PlayOptions::PlayTap() {
  // The sound needs a UIScript on this same object; without one the switch still works, silently.
  if (UIScript* menu = Object().GetComponent<UIScript>()) menu->PlayTap();
}

}  // namespace tt
