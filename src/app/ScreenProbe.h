#pragma once
// Where a person would touch the screen now, for tests that play the game by
// touch alone through a real browser: the shown controls, the playable cards
// and where a card is dragged to, in screen pixels, and the cards in the
// player's hand, as one line of JSON.
#include <string>

namespace tt {

class Scene;

std::string ProbeScreen(Scene& scene);

}  // namespace tt
