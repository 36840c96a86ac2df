// SPDX-License-Identifier: MIT
#pragma once
// A horizontal slider; a touch on it sets the value from the touch's x.
#include <functional>
#include <vector>

#include "platform/scene/Component.h"

namespace tt {

class Slider : public ComponentOf<Slider> {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  bool interactable = true;
  std::vector<std::function<void(float)>> onValueChanged;

  float Value() const { return value_; }
  // Clamps (and rounds for whole numbers); tells the listeners when it changed.
  void SetValue(float value);
  // Sets the value from a fraction 0..1 of the slider's length.
  void SetFraction(float fraction) { SetValue(minValue + fraction * (maxValue - minValue)); }
  float Fraction() const {
    return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0;
  }
  template <class T>
  void BindChange(T& target, void (T::*operation)()) {
    Ref<T> ref(&target);
    onValueChanged.push_back([ref, operation](float) {
      if (T* t = ref.Get()) (t->*operation)();
    });
  }

 private:
  float value_ = 0;
};

}  // namespace tt
