#include "app/SceneWidgets.h"

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Text.h"

namespace tt::widgets {

GameObject& MakeCanvas(Scene& scene, std::string name, int sortOrder) {
  GameObject& root = scene.CreateObject(std::move(name));
  root.AddComponent<Canvas>().sortOrder = sortOrder;
  return root;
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
                       std::string_view caption, const Picture& picture) {
  GameObject& button = MakeImage(scene, name, parent, rect, picture);
  button.AddComponent<Button>();
  MakeLabel(scene, name + "Label", button, UiRect::Fill(), caption, rect.sizeDelta.y * 0.45f, Ink);
  return button;
}

}  // namespace tt::widgets
