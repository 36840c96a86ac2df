#pragma once
// Where a person would touch the screen now, for tests that play the game by
// touch alone through a real browser: the shown controls, the playable cards
// and where a card is dragged to, in screen pixels, and the cards in the
// player's hand, as one line of JSON.
#include <string>
#include <string_view>

namespace tt {

class Scene;

std::string ProbeScreen(Scene& scene);

// What a screen reader offers of the screen, as one line of JSON: the
// controls the keys can reach now, each with its caption, and the hand, each
// card in words and whether it may be played now.
std::string MirrorScreen(Scene& scene);
// A control of the mirror pressed, a card of it played; nothing for one that
// cannot be pressed or played now.
void PressFromMirror(Scene& scene, std::string_view control);
void PlayFromMirror(Scene& scene, std::string_view card);

}  // namespace tt
