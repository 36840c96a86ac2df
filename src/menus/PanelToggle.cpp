/*
 * Shows or hides Panel and sounds the tap through the UIScript on the object tagged GameManager;
 * without one the panel still switches, but silently.
 */
#include "menus/PanelToggle.h"

#include "cards/SeatNames.h"
#include "menus/UIScript.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace tt {

static UIScript* Menu(const Scene& scene) {
  GameObject* manager = scene.FindWithTag(tags::GameManager);
  return manager ? manager->GetComponent<UIScript>() : nullptr;
}

void PanelToggle::Open() {
  UIScript* menu = Menu(GetScene());
  if (menu) {
    // Must come before Panel is shown, or a Panel listed among the dialogs would be hidden again.
    menu->DisableAllPanelsFirst();
    menu->PlayTap();
  }
  if (GameObject* panel = Panel.Get()) panel->SetActive(true);
}

void PanelToggle::Close() {
  if (UIScript* menu = Menu(GetScene())) menu->PlayTap();
  if (GameObject* panel = Panel.Get()) panel->SetActive(false);
}

}  // namespace tt
