// SPDX-License-Identifier: MIT
#pragma once
// A one-line text field; the typed text is shown on its display text.
#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Text.h"

namespace tt {

class TextInput : public ComponentOf<TextInput> {
 public:
  int maxLength = 16;  // characters, not bytes
  Ref<Text> display;
  bool focused = false;
  // Takes the focus when first shown, for a field that is the only thing to do.
  bool focusWhenShown = false;
  // The button that Enter presses while the field has the focus.
  ObjectRef confirm;
  // Shows how much of the maximum length is used ("5/16"), when set.
  Ref<Text> counter;
  // What a field of a narrower alphabet keeps of the typed text (a room code's
  // letters, upper-cased); unset, every printable character is kept.
  std::function<std::string(std::string_view)> filter;

  const std::string& Value() const { return text_; }
  void SetValue(std::string_view text);
  // Appends the printable characters of typed, up to the maximum length.
  void Type(std::string_view typed);
  // The component's own type tag stays reachable beside typing.
  using ComponentOf<TextInput>::Type;
  void Backspace();

 protected:
  void OnCreate() override;

 private:
  void Show();
  std::string text_;
};

}  // namespace tt
