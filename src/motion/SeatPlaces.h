#pragma once
// How far from the table's centre the computer seats stand: the side seats at
// x = -X and X, the top seat at y = Y. Wider and taller screens push them out.
#include "platform/Math.h"

namespace tt::motion {

struct SeatPlace {
  float x;
  float y;
};

inline SeatPlace SeatPlaceFor(ScreenSize screen) {
  return {screen.width < 2100 ? 8.0f : 9.5f, screen.height < 1080 ? 5.0f : 4.5f};
}

}  // namespace tt::motion
