#pragma once
// The program's side of the page (page.js): the viewport it starts in, and
// the events the page acts on (the first frame, the phone's keyboard, a failure).
#include <string>

#include "platform/Math.h"

namespace tt {

class WebPage {
 public:
  // The canvas's size in CSS pixels, the window size the game asks SDL for.
  static ScreenSize Viewport();
  // Calls window.ttPage[event](detail); nothing when the page has no such handler.
  static void Tell(const std::string& event, const std::string& detail = "");
};

}  // namespace tt
