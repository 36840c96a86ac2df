// SPDX-License-Identifier: MIT
#include "services/DesktopShareBridge.h"

#include <string>

namespace tt {

// Passes a started chooser to the share sheet, with subject and text from the offered intent's
// extras; a missing extra counts as empty.
static std::string Extra(const Intent& intent, std::string_view key) {
  auto at = intent.extras.find(std::string(key));
  return at == intent.extras.end() ? std::string() : at->second;
}

BridgeValue DesktopShareBridge::StartActivity(const Intent& chooser, const Intent& offered) {
  if (offered.action != ActionSend) return {};
  std::string note = sheet_.ShareText(Extra(offered, ExtraSubject), Extra(offered, ExtraText),
                                      chooser.chooserTitle);
  // An empty note becomes a result holding nothing, not an empty text.
  if (note.empty()) return {};
  return note;
}

}  // namespace tt
