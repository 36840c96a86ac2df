#pragma once
// The one rule for text that came from outside (typed, or read back from a
// file): whole UTF-8 characters only, no control characters, at most a given
// number of characters.
#include <string>
#include <string_view>

namespace tt {

// The characters of text, in UTF-8, not its bytes.
int CountCharacters(std::string_view text);

// The printable characters of text, up to maxCharacters of them; malformed
// bytes and control characters (ASCII and C1) are dropped.
std::string PrintableText(std::string_view text, int maxCharacters);

}  // namespace tt
