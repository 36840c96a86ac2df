#pragma once
// A control bound to one operation, pressed when a touch that began on it ends on it.
#include <functional>

#include "platform/Component.h"

namespace tt {

class Button : public ComponentOf<Button> {
 public:
  std::function<void()> onClick;
  bool interactable = true;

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
