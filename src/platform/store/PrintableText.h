// SPDX-License-Identifier: MIT
#pragma once
// The one rule for text that came from outside (typed, or read back from a
// file): whole, well-formed UTF-8 characters only, no control characters and
// no marks that turn the text's direction, at most a given number of characters.
#include <string>
#include <string_view>

namespace tt {

// The characters of text, in UTF-8, not its bytes.
int CountCharacters(std::string_view text);

// The printable characters of text, up to maxCharacters of them; malformed
// bytes, control characters (ASCII and C1) and direction marks are dropped.
std::string PrintableText(std::string_view text, int maxCharacters);

}  // namespace tt
