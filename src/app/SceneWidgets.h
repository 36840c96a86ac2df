// SPDX-License-Identifier: MIT
#pragma once
// Small makers for the interface elements the menu page and the score sheet
// are built from.
#include <string>
#include <string_view>

#include "platform/geometry/Math.h"
#include "platform/scene/Assets.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/UiRect.h"

namespace tt::widgets {

// A root object with a canvas; a higher order is drawn over a lower one.
GameObject& MakeCanvas(Scene& scene, std::string name, int sortOrder);
// Where the element goes on a small screen, where its canvas is compact.
GameObject& Small(GameObject& object, const UiRect& rect);

GameObject& MakeRect(Scene& scene, std::string name, GameObject& parent, const UiRect& rect);
GameObject& MakeImage(Scene& scene, std::string name, GameObject& parent, const UiRect& rect,
                      const Picture& picture, Color color = {1, 1, 1, 1});
inline constexpr Color Ink{0.13f, 0.12f, 0.1f, 1};
inline constexpr Color Paper{0.97f, 0.95f, 0.9f, 1};
inline constexpr Color Gold{0.98f, 0.83f, 0.35f, 1};

GameObject& MakeLabel(Scene& scene, std::string name, GameObject& parent, const UiRect& rect,
                      std::string_view text, float fontSize, Color color = Paper);
// A button with its bold caption as child 0, in the ink that reads on its
// picture; bind its operation afterwards.
GameObject& MakeButton(Scene& scene, std::string name, GameObject& parent, const UiRect& rect,
                       std::string_view caption, const Picture& picture, float captionSize = 0);

}  // namespace tt::widgets
