// SPDX-License-Identifier: MIT
#pragma once
// The program's side of the page (page.js): the viewport it starts in, and
// the events the page acts on (the first frame, the phone's keyboard, a failure),
// and what the page found out before the program started (its game server).
#include <string>

#include "platform/geometry/Math.h"

namespace tt {

class WebPage {
 public:
  // The canvas's size in CSS pixels, the window size the game asks SDL for.
  static ScreenSize Viewport();
  // Calls window.ttPage[event](detail); nothing when the page has no such handler.
  static void Tell(const std::string& event, const std::string& detail = "");
  // What the page found out for the game, window.ttWeb[name], as text; "" when it has nothing.
  static std::string Told(const std::string& name);
  // The page's own address, without its query.
  static std::string Address();
};

}  // namespace tt
