// SPDX-License-Identifier: MIT
#include "menus/CardBackSelector.h"

#include <cstddef>

#include "menus/UIScript.h"
#include "platform/devices/Services.h"
#include "platform/scene/GameObject.h"
#include "prefs/PrefKeys.h"
#include "prefs/Preferences.h"

namespace tt {

void CardBackSelector::OnCreate() {
  // Done at creation, so it comes before the first frame's read of the setting in
  // SetShoppingButton.
  prefs::ApplyDefault(*Device().prefs, prefs::CurrentCard);
}

void CardBackSelector::OnFirstFrame() {
  // Design 0's picture stands in first and stays if the stored design has no picture in the list.
  if (!CardPlayImages.empty()) CardBackImage = CardPlayImages[0];
  SetShoppingButton();
}

int CardBackSelector::StoredDesign() const {
  return prefs::StoredInt(*Device().prefs, prefs::CurrentCard);
}

void CardBackSelector::Mark(int button, const Picture& mark) {
  // There may be fewer buttons than designs, so a number without a button is passed over and
  // callers need not check.
  if (button < 0 || static_cast<std::size_t>(button) >= CardButton.size()) return;
  if (Image* image = CardButton[static_cast<std::size_t>(button)].Get()) image->picture = mark;
}

void CardBackSelector::SetShoppingButton() {
  // Clearing comes before marking: with design 2 stored, buttons 0, 1 and 2 get SelectBtn, then 2
  // alone gets SelectedBtn.
  for (int i = 0; i < Designs; ++i) Mark(i, SelectBtn);
  const int chosen = StoredDesign();
  Mark(chosen, SelectedBtn);
  if (static_cast<std::size_t>(chosen) < CardPlayImages.size()) CardBackImage = CardPlayImages[static_cast<std::size_t>(chosen)];
}

void CardBackSelector::ResetSelectButtons(int CardNo) {
  Mark(CardNo, SelectedBtn);
  if (static_cast<std::size_t>(CardNo) < CardPlayImages.size()) CardBackImage = CardPlayImages[static_cast<std::size_t>(CardNo)];
  Device().prefs->SetInt(prefs::CurrentCard, CardNo);
  for (int i = 0; i < static_cast<int>(CardButton.size()); ++i) {
    // The chosen button is skipped, or the mark set above would be lost.
    if (i != CardNo) Mark(i, SelectBtn);
  }
}

void CardBackSelector::PlayClick() {
  // Without a UIScript on the same object the choice still holds, only without its sound.
  if (auto* ui = Object().GetComponent<UIScript>()) ui->PlayButtonSound(1);
}

void CardBackSelector::SelectDesign(int design) {
  ResetSelectButtons(design);
  PlayClick();
}

void CardBackSelector::SelectPreLoadedCard() { SelectDesign(0); }

void CardBackSelector::SelectFirstCard() { SelectDesign(1); }

void CardBackSelector::SelectSecondCard() { SelectDesign(2); }

}  // namespace tt
