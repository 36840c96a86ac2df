// SPDX-License-Identifier: MIT
#include "menus/BidKeys.h"

#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiSystem.h"

namespace tt {

void BidKeys::OnFrame() {
  const GameObject* panel = BidPanel.Get();
  Slider* slider = BidSlider.Get();
  if (!panel || !panel->ActiveInHierarchy() || !slider || !slider->interactable) return;
  for (const Key key : Ui(GetScene()).GameKeys()) {
    if (key == Key::Left || key == Key::Right) {
      slider->SetValue(std::round(slider->Value()) + (key == Key::Left ? -1.0f : 1.0f));
    }
    if (const int digit = KeyDigit(key); digit >= 0) TakeDigit(*slider, digit);
  }
}

// A second digit soon after a first makes one number with it when the slider
// reaches that far; otherwise each digit is a bid of its own.
void BidKeys::TakeDigit(Slider& slider, int digit) {
  const std::int64_t now = GetScene().NowMicros();
  const int both = firstDigit_ * 10 + digit;
  if (firstDigit_ > 0 && now - firstDigitAt_ <= SecondDigitMicros && both <= slider.maxValue) {
    slider.SetValue(static_cast<float>(both));
    firstDigit_ = -1;
    return;
  }
  slider.SetValue(static_cast<float>(digit));
  firstDigit_ = digit;
  firstDigitAt_ = now;
}

}  // namespace tt
