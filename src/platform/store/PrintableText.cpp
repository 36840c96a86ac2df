// SPDX-License-Identifier: MIT
#include "platform/store/PrintableText.h"

namespace tt {

namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the UTF-8 character starting at s[0]; 0 when it is malformed:
// cut off, written longer than it needs (an overlong form), a surrogate, or
// beyond U+10FFFF. Such bytes are no character at all, so nothing may draw or log them.
std::size_t CharacterLength(std::string_view s) {
  const auto lead = static_cast<unsigned char>(s[0]);
  const std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
  if (n == 0 || n > s.size()) return 0;
  char32_t code = n == 1 ? lead : lead & (0x7F >> n);
  for (std::size_t i = 1; i < n; ++i) {
    const auto next = static_cast<unsigned char>(s[i]);
    if (!IsContinuation(next)) return 0;
    code = (code << 6) | (next & 0x3F);
  }
  constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kShortest[n] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return n;
}

char32_t CodePoint(std::string_view character) {
  const auto lead = static_cast<unsigned char>(character[0]);
  if (character.size() == 1) return lead;
  char32_t code = lead & (0x7F >> character.size());
  for (std::size_t i = 1; i < character.size(); ++i) {
    code = (code << 6) | (static_cast<unsigned char>(character[i]) & 0x3F);
  }
  return code;
}

// Control characters, the ASCII ones and the C1 ones (U+0080 to U+009F), have
// no place in a name; nor have the marks that turn the direction of the text
// around (U+202A to U+202E, U+2066 to U+2069, and the single marks U+200E,
// U+200F and U+061C), which make a name show as something else and turn
// round whatever is written after it on the same line.
bool Printable(std::string_view character) {
  const char32_t code = CodePoint(character);
  if (code < 0x20 || (code >= 0x7F && code < 0xA0)) return false;
  if ((code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069)) return false;
  return code != 0x200E && code != 0x200F && code != 0x061C;
}

}  // namespace

int CountCharacters(std::string_view text) {
  int n = 0;
  for (unsigned char c : text) n += IsContinuation(c) ? 0 : 1;
  return n;
}

std::string PrintableText(std::string_view text, int maxCharacters) {
  std::string kept;
  int count = 0;
  while (!text.empty() && count < maxCharacters) {
    const std::size_t n = CharacterLength(text);
    if (n == 0) {
      text.remove_prefix(1);
      continue;
    }
    if (Printable(text.substr(0, n))) {
      kept.append(text.substr(0, n));
      ++count;
    }
    text.remove_prefix(n);
  }
  return kept;
}

}  // namespace tt
