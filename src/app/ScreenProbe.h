#pragma once
// Where a person would touch the screen now, for tests that play the game by
// touch alone through a real browser: the shown controls, the playable cards
// and where a card is dragged to, in screen pixels, and the cards in the
// player's hand, as one line of JSON.
#include <string>

namespace tt {

class Scene;

std::string ProbeScreen(Scene& scene);

// The page's own layout data, for tests that measure what a finger meets: the
// screen in pixels and its pixels a point, every control a touch can reach
// now (shown and not covered) with its rectangle in screen pixels, and every
// shown text with its size in screen pixels, as one line of JSON:
// {"screen":[w,h],"pointScale":s,"controls":[{"name":n,"rect":[x,y,w,h]},...],
//  "texts":[{"name":n,"size":px},...]}
std::string ProbeLayout(Scene& scene);

}  // namespace tt
