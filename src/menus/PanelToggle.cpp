// SPDX-License-Identifier: MIT
#include "menus/PanelToggle.h"

#include "menus/UIScript.h"
#include "platform/scene/GameObject.h"

namespace tt {

// Opening clears the menu's dialogs before showing the panel, so a Panel that is itself one of
// those dialogs still ends up shown. Closing only hides it.
void PanelToggle::Open() {
  if (UIScript* ui = menu.Get()) {
    ui->DisableAllPanelsFirst();
    ui->PlayTap();
  }
  if (GameObject* panel = Panel.Get()) panel->SetActive(true);
}

void PanelToggle::Close() {
  if (UIScript* ui = menu.Get()) ui->PlayTap();
  if (GameObject* panel = Panel.Get()) panel->SetActive(false);
}

}  // namespace tt
