// SPDX-License-Identifier: MIT
#pragma once
// Where a person would touch the screen now, for tests that play the game by
// touch alone through a real browser: the shown controls, the playable cards
// and where a card is dragged to, in screen pixels, and the cards in the
// player's hand, as one line of JSON.
#include <string>
#include <string_view>

namespace tt {

class Scene;
struct Rect;

std::string ProbeScreen(Scene& scene);

// What a screen reader offers of the screen, as one line of JSON: the
// controls the keys can reach now, each with its caption, and the hand, each
// card in words and whether it may be played now.
std::string MirrorScreen(Scene& scene);
// A control of the mirror pressed, a card of it played; nothing for one that
// cannot be pressed or played now.
void PressFromMirror(Scene& scene, std::string_view control);
void PlayFromMirror(Scene& scene, std::string_view card);
// The page's own layout data, for tests that measure what a finger meets: the
// screen in pixels and its pixels a point, every control a touch can reach
// now (shown and not covered) with its rectangle in screen pixels, and every
// shown text with its size in screen pixels, as one line of JSON:
// {"screen":[w,h],"pointScale":s,"controls":[{"name":n,"rect":[x,y,w,h]},...],
//  "texts":[{"name":n,"size":px},...]}
std::string ProbeLayout(Scene& scene);

// The pieces of these lines, the showcase's too: a text as a JSON string (a
// line break as a space, other control characters left out) and a rectangle
// as [x,y,width,height].
std::string JsonText(std::string_view text);
std::string JsonBox(const Rect& r);

}  // namespace tt
