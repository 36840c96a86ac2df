// SPDX-License-Identifier: MIT
#include "menus/RoomCode.h"

namespace tt::rooms {

// Reduces typed text to code letters and tests for a whole code: "ab-10c" gives "ABC", as neither
// 1 nor 0 is in CodeLetters.
std::string CodeLettersOf(std::string_view typed) {
  std::string kept;
  for (char c : typed) {
    const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    if (CodeLetters.find(upper) != std::string_view::npos) kept += upper;
  }
  return kept;
}

bool IsRoomCode(std::string_view code) {
  // Lower case fails, because filtering changes it: "abc234" becomes "ABC234".
  return code.size() == CodeLength && CodeLettersOf(code) == code;
}

}  // namespace tt::rooms
