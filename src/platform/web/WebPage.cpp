// SPDX-License-Identifier: MIT
#include "platform/web/WebPage.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>

namespace tt {

namespace {

// Carries sizes, events and text between the program and the page's JavaScript. Text from the page
// crosses as a zero-terminated UTF-8 copy made with _malloc, which Taken turns into a string and
// frees. A canvas that has no size yet falls back to the window's.
EM_JS(int, tt_viewport_width, (), { return Module.canvas.clientWidth || window.innerWidth; });
EM_JS(int, tt_viewport_height, (), { return Module.canvas.clientHeight || window.innerHeight; });

EM_JS(void, tt_page_tell, (const char* event, const char* detail), {
  const handler = window.ttPage && window.ttPage[UTF8ToString(event)];
  if (handler) handler(UTF8ToString(detail));
});

// The text is the program's to free.
EM_JS(char*, tt_page_told, (const char* name), {
  const value = window.ttWeb && window.ttWeb[UTF8ToString(name)];
  const text = typeof value === "string" ? value : "";
  const size = lengthBytesUTF8(text) + 1;
  const copy = _malloc(size);
  stringToUTF8(text, copy, size);
  return copy;
});

EM_JS(char*, tt_page_address, (), {
  const text = location.origin + location.pathname;
  const size = lengthBytesUTF8(text) + 1;
  const copy = _malloc(size);
  stringToUTF8(text, copy, size);
  return copy;
});

// Takes ownership of the buffer, so each one may be passed only once; the text is copied before
// the memory goes.
std::string Taken(char* text) {
  std::string kept = text ? text : "";
  std::free(text);
  return kept;
}

}  // namespace

// Held to at least 1x1, even when canvas and window both report 0.
ScreenSize WebPage::Viewport() { return {std::max(tt_viewport_width(), 1), std::max(tt_viewport_height(), 1)}; }

void WebPage::Tell(const std::string& event, const std::string& detail) { tt_page_tell(event.c_str(), detail.c_str()); }

std::string WebPage::Told(const std::string& name) { return Taken(tt_page_told(name.c_str())); }

std::string WebPage::Address() { return Taken(tt_page_address()); }

}  // namespace tt
