// SPDX-License-Identifier: MIT
#include "platform/ui/TextInput.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/store/PrintableText.h"
#include "platform/ui/UiSystem.h"

namespace tt {

// Edits a line of UTF-8 text, cleaned on entry and shown after each change.
void TextInput::OnCreate() {
  if (focusWhenShown) Ui(GetScene()).Focus(Object());
}

void TextInput::SetValue(std::string_view text) {
  text_.clear();
  Type(text);
}

void TextInput::Type(std::string_view typed) {
  const std::string printable = PrintableText(typed, CountCharacters(typed));
  // The filter's result is cleaned again and cut to the room left; with none left, nothing is
  // added.
  text_ += PrintableText(filter ? filter(printable) : printable, maxLength - CountCharacters(text_));
  Show();
}

// Removes a whole character: continuation bytes go first, then the lead byte, so C3 A9 loses A9
// and then C3.
void TextInput::Backspace() {
  while (!text_.empty() && (static_cast<unsigned char>(text_.back()) & 0xC0) == 0x80) text_.pop_back();
  if (!text_.empty()) text_.pop_back();
  Show();
}

void TextInput::Show() {
  if (Text* t = display.Get()) t->text = text_;
  if (Text* c = counter.Get()) c->text = std::to_string(CountCharacters(text_)) + "/" + std::to_string(maxLength);
}

}  // namespace tt
