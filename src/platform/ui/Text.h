// SPDX-License-Identifier: MIT
#pragma once
#include <string>

#include "platform/geometry/Math.h"
#include "platform/scene/Component.h"

namespace tt {

enum class TextAlign { Left, Centre, Right };

class Text : public ComponentOf<Text> {
 public:
  Text() = default;
  explicit Text(std::string t, float size = 40, Color c = {1, 1, 1, 1})
      : text(std::move(t)), fontSize(size), color(c) {}

  std::string text;
  float fontSize = 40;  // reference pixels
  // The size where the canvas is compact (a phone), when it differs.
  float smallFontSize = 0;
  Color color;
  TextAlign align = TextAlign::Centre;
  bool bold = false;
  // Kept to one line of its box: drawn smaller, down to a limit, and past
  // that cut short with an ellipsis, never over its neighbours (a name).
  bool fitToLine = false;
};

}  // namespace tt
