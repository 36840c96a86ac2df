// SPDX-License-Identifier: MIT
#pragma once
// The seats' names, which are their objects' names, and their seat numbers.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tt::seats {

inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Bot1 = "Bot1";
inline constexpr std::string_view Bot2 = "Bot2";
inline constexpr std::string_view Bot3 = "Bot3";
// Seat number n (1 to 4) is entry n - 1.
inline constexpr std::array<std::string_view, 4> BySeatNumber{Player, Bot1, Bot2, Bot3};

// The names the second play mode gives the computer seats, and the game
// server its computer seats.
inline const std::vector<std::string> SecondModeNames{"Maya", "Theo", "Priya", "Jonas",
                                                      "Aiko", "Luca", "Nadia", "Omar"};

// The seat number of a seat name; 0 for any other name.
inline int SeatNumber(std::string_view name) {
  for (std::size_t i = 0; i < BySeatNumber.size(); ++i) {
    if (BySeatNumber[i] == name) return static_cast<int>(i) + 1;
  }
  return 0;
}

}  // namespace tt::seats
