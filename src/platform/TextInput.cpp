#include "platform/TextInput.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace tt {

void TextInput::OnCreate() {
  if (focusWhenShown) GetScene().Ui().Focus(Object());
}

static bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

static int CountCharacters(std::string_view s) {
  int n = 0;
  for (unsigned char c : s) n += IsContinuation(c) ? 0 : 1;
  return n;
}

// The length of the UTF-8 character starting at s[0]; 0 when it is malformed.
static std::size_t CharacterLength(std::string_view s) {
  const auto lead = static_cast<unsigned char>(s[0]);
  const std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
  if (n == 0 || n > s.size()) return 0;
  for (std::size_t i = 1; i < n; ++i) {
    if (!IsContinuation(static_cast<unsigned char>(s[i]))) return 0;
  }
  return n;
}

// Control characters, the ASCII ones and the C1 ones (U+0080 to U+009F, which
// UTF-8 writes as C2 80 to C2 9F), have no place in a name.
static bool Printable(std::string_view character) {
  const auto lead = static_cast<unsigned char>(character[0]);
  if (character.size() == 1) return lead >= 0x20 && lead != 0x7F;
  return !(lead == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0);
}

void TextInput::SetValue(std::string_view text) {
  text_.clear();
  // Goes through Type so that set text meets the same filter and limit.
  Type(text);
}

void TextInput::Type(std::string_view typed) {
  while (!typed.empty()) {
    const std::size_t n = CharacterLength(typed);
    if (n == 0) {
      typed.remove_prefix(1);
      continue;
    }
    if (Printable(typed.substr(0, n)) && CountCharacters(text_) < maxLength) text_.append(typed.substr(0, n));
    typed.remove_prefix(n);
  }
  Show();
}

void TextInput::Backspace() {
  while (!text_.empty() && IsContinuation(static_cast<unsigned char>(text_.back()))) text_.pop_back();
  if (!text_.empty()) text_.pop_back();
  Show();
}

void TextInput::Show() {
  if (Text* t = display.Get()) t->text = text_;
}

}  // namespace tt
