// SPDX-License-Identifier: MIT
#include "platform/web/WebDevices.h"

#include <emscripten.h>

namespace tt {

namespace {

// Wraps the browser's clipboard, share, window and online calls in small JavaScript functions that
// the device classes turn into their own results. Writing and sharing report success once the
// request has been made; its promise settles later, and a refusal then only reaches the console.
EM_JS(int, tt_clipboard_write, (const char* text), {
  if (!navigator.clipboard || !navigator.clipboard.writeText) return 0;
  navigator.clipboard.writeText(UTF8ToString(text)).catch(e => console.warn("clipboard: " + e));
  return 1;
});

EM_JS(int, tt_share, (const char* subject, const char* text), {
  if (!navigator.share) return 0;
  navigator.share({title: UTF8ToString(subject), text: UTF8ToString(text)}).catch(e => console.warn("share: " + e));
  return 1;
});

// Only web addresses: the game's own links are, and nothing else may open from here.
EM_JS(int, tt_open_page, (const char* url), {
  const address = UTF8ToString(url);
  if (!address.startsWith("https://") && !address.startsWith("http://")) return 0;
  const opened = window.open(address, "_blank");
  if (!opened) return 0;
  opened.opener = null;
  return 1;
});

// Only an explicit false counts as offline, so a browser without the flag is taken to be online.
EM_JS(int, tt_online, (), { return navigator.onLine === false ? 0 : 1; });

}  // namespace

bool WebClipboard::SetText(std::string_view text) { return tt_clipboard_write(std::string(text).c_str()) != 0; }

std::string WebShareSheet::ShareText(std::string_view subject, std::string_view text, std::string_view chooserTitle) {
  // The clipboard is used only where the browser has no share call; a share the player cancels
  // does not end up there.
  if (tt_share(std::string(subject).c_str(), std::string(text).c_str()) != 0) return "";
  return fallback_.ShareText(subject, text, chooserTitle);
}

bool WebPageOpener::Open(std::string_view url) { return tt_open_page(std::string(url).c_str()) != 0; }

bool WebNetwork::Reachable() { return tt_online() != 0; }

}  // namespace tt
