// SPDX-License-Identifier: MIT
#pragma once
// A control bound to one operation, pressed when a touch that began on it ends on it.
#include <functional>

#include "platform/scene/Component.h"

namespace tt {

class Button : public ComponentOf<Button> {
 public:
  std::function<void()> onClick;
  bool interactable = true;
  // Enter presses it while it is shown with nothing over it and no text field
  // has the focus: the one thing a panel asks for, such as confirming a bid.
  bool pressedByEnter = false;

  // Binds a component's operation; the binding does nothing once the component is gone.
  template <class T>
  void Bind(T& target, void (T::*operation)()) {
    Ref<T> ref(&target);
    onClick = [ref, operation] {
      if (T* t = ref.Get()) (t->*operation)();
    };
  }
  void Press() {
    if (interactable && onClick) onClick();
  }
};

}  // namespace tt
