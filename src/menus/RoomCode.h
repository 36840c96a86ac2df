// SPDX-License-Identifier: MIT
#pragma once
// A friends' room's code as the player types it: six of the server's letters
// and digits, none that could be taken for another (no 0/O, no 1/I/L).
#include <string>
#include <string_view>

namespace tt::rooms {

inline constexpr int CodeLength = 6;
inline constexpr std::string_view CodeLetters = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";

// The typed text upper-cased, with every character no code has left out.
std::string CodeLettersOf(std::string_view typed);
bool IsRoomCode(std::string_view code);

}  // namespace tt::rooms
