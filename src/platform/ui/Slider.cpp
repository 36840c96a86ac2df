// SPDX-License-Identifier: MIT
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace tt {

// The new value is stored before the listeners run, so one that sets the same value again ends at
// the equality test.
void Slider::SetValue(float value) {
  value = std::clamp(value, minValue, maxValue);
  if (wholeNumbers) value = std::round(value);
  if (value == value_) return;
  value_ = value;
  for (std::size_t i = 0; i < onValueChanged.size(); ++i) onValueChanged[i](value_);
}

}  // namespace tt
