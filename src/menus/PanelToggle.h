// SPDX-License-Identifier: MIT
#pragma once
// Opens and closes one of the menu's own panels (the rules of play), in the way
// the menu's other panels open: the dialogs close first and the tap sounds.
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace tt {

class UIScript;

class PanelToggle : public ComponentOf<PanelToggle> {
 public:
  ObjectRef Panel;
  Ref<UIScript> menu;

  void Open();
  void Close();
};

}  // namespace tt
