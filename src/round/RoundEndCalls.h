// SPDX-License-Identifier: MIT
#pragma once
// What the round engine hands on to outside the table: at the end of a round
// the advert request, then the score sheet; the button sounds. The scene fills
// these in; an unset one does nothing.
#include <functional>

namespace tt {

struct RoundEndCalls {
  std::function<void()> GameOver;
  std::function<void()> UpdateRecord;
};

// The menus' button sounds, which the bidding panel's confirmation plays; the
// scene fills it in, so that the round engine needs nothing of the menus.
struct InterfaceSoundCalls {
  std::function<void(int index)> PlayButtonSound;
};

}  // namespace tt
