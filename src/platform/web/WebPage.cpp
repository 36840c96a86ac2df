/*
 * Asks the page for the canvas's size and passes named events to the handlers the page has put on
 * window.ttPage.
 */
#include "platform/web/WebPage.h"

#include <emscripten.h>

#include <algorithm>

namespace tt {

namespace {

// A canvas with no layout has a clientWidth of 0, which is falsy, so the window's width stands in.
EM_JS(int, tt_viewport_width, (), { return Module.canvas.clientWidth || window.innerWidth; });
EM_JS(int, tt_viewport_height, (), { return Module.canvas.clientHeight || window.innerHeight; });

EM_JS(void, tt_page_tell, (const char* event, const char* detail), {
  const handler = window.ttPage && window.ttPage[UTF8ToString(event)];
  if (handler) handler(UTF8ToString(detail));
});

}  // namespace

ScreenSize WebPage::Viewport() { return {std::max(tt_viewport_width(), 1), std::max(tt_viewport_height(), 1)}; }

void WebPage::Tell(const std::string& event, const std::string& detail) { tt_page_tell(event.c_str(), detail.c_str()); }

}  // namespace tt
