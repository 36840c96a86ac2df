#include "platform/PrintableText.h"

namespace tt {

namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the UTF-8 character starting at s[0]; 0 when it is malformed.
std::size_t CharacterLength(std::string_view s) {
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
bool Printable(std::string_view character) {
  const auto lead = static_cast<unsigned char>(character[0]);
  if (character.size() == 1) return lead >= 0x20 && lead != 0x7F;
  return !(lead == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0);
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
