// SPDX-License-Identifier: MIT
#include "app/SceneWidgets.h"

#include <algorithm>

#include "app/ArtNames.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tt::widgets {

// Builds interface elements in layers: a canvas at the root, a placed rectangle under a parent,
// then a picture, label or button on top of that rectangle. Each maker returns the new object, so
// calls can be nested. Small() adds a second placement to an element that already exists, and for
// a button it must follow MakeButton, since it adjusts the caption found as child 0.
GameObject& MakeCanvas(Scene& scene, std::string name, int sortOrder) {
  GameObject& root = scene.CreateObject(std::move(name));
  root.AddComponent<Canvas>().sortOrder = sortOrder;
  return root;
}

GameObject& Small(GameObject& object, const UiRect& rect) {
  object.GetComponent<UiRect>()->OnSmallScreen(rect);
  // A button's caption keeps to its smaller height, so that two words fit on one line.
  if (object.GetComponent<Button>() && object.ChildCount() > 0) {
    if (auto* caption = object.Child(0).GetComponent<Text>()) {
      // The smaller of two sizes wins, so a caption never grows here: a 100 high button has a
      // caption of 42, and a small height of 96 brings it to 34.56.
      caption->smallFontSize = std::min(caption->fontSize, rect.sizeDelta.y * 0.36f);
    }
  }
  return object;
}

GameObject& MakeRect(Scene& scene, std::string name, GameObject& parent, const UiRect& rect) {
  GameObject& object = scene.CreateObject(std::move(name), &parent);
  object.AddComponent<UiRect>(rect);
  return object;
}

GameObject& MakeImage(Scene& scene, std::string name, GameObject& parent, const UiRect& rect,
                      const Picture& picture, Color color) {
  GameObject& object = MakeRect(scene, std::move(name), parent, rect);
  object.AddComponent<Image>(picture, color);
  return object;
}

GameObject& MakeLabel(Scene& scene, std::string name, GameObject& parent, const UiRect& rect,
                      std::string_view text, float fontSize, Color color) {
  GameObject& object = MakeRect(scene, std::move(name), parent, rect);
  object.AddComponent<Text>(std::string(text), fontSize, color);
  return object;
}

GameObject& MakeButton(Scene& scene, std::string name, GameObject& parent, const UiRect& rect,
                       std::string_view caption, const Picture& picture, float captionSize) {
  // The name is copied, not moved, because the caption's name is made from it below.
  GameObject& button = MakeImage(scene, name, parent, rect, picture);
  button.AddComponent<Button>();
  // Dark ink on the bright accent buttons, light ink on the plain dark ones.
  const Color ink = picture == art::ButtonAccent ? Ink : Paper;
  // A size of 0 or less means 42 percent of the button's height: 80 gives 33.6.
  const float size = captionSize > 0 ? captionSize : rect.sizeDelta.y * 0.42f;
  MakeLabel(scene, name + "Label", button, UiRect::Fill(), caption, size, ink).GetComponent<Text>()->bold = true;
  return button;
}

}  // namespace tt::widgets
