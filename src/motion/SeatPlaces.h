// SPDX-License-Identifier: MIT
#pragma once
// How far from the table's centre the computer seats stand: the side seats at
// x = -X and X, the top seat at y = Y. Wider and taller screens push them out.
#include <array>

#include "platform/geometry/Math.h"

namespace tt::motion {

// Where a played card comes to rest, by seat number - 1.
inline constexpr std::array<Vec2, 4> LandingPoints{Vec2{0, -1}, Vec2{-1.5f, 0}, Vec2{0, 1.5f},
                                                   Vec2{1.5f, 0}};

struct SeatPlace {
  float x;
  float y;
};

// The side seats' x on a screen narrower than 2100 pixels, and on a wider one;
// a seat tells which it was given by comparing with these.
inline constexpr float NarrowSideX = 8.0f;
inline constexpr float WideSideX = 9.5f;

inline SeatPlace SeatPlaceFor(ScreenSize screen) {
  return {screen.width < 2100 ? NarrowSideX : WideSideX, screen.height < 1080 ? 5.0f : 4.5f};
}

}  // namespace tt::motion
